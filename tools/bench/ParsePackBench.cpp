/*
 * Times the parsing of a whole level pack from a text read once beforehand, and reports the size
 * of the text and the number of levels beside the time.
 */
#include "bench/FrameBench.h"
#include "core/json/JsonUtils.h"
#include "engine/io/Resources.h"
#include "scheme/level/LevelPackData.h"

namespace zelkor {
namespace {

void ParsePack(benchmark::State& state)
{
    // Called for its effect: the first call makes the test host, before any resource is read.
    BenchDriver();
    const std::string text = Resources::ReadText("Levels/adventure_1").value();
    std::size_t levels = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto pack = JsonUtils::FromJsonString<LevelPackData>(text);
        levels = pack->levels->size();
        benchmark::DoNotOptimize(pack);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(ParsePack)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelkor
