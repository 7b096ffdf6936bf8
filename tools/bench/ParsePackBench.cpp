#include "bench/FrameBench.h"
#include "core/json/JsonUtils.h"
#include "engine/io/Resources.h"
#include "scheme/level/LevelPackData.h"

namespace zelkor {
namespace {

void ParsePack(benchmark::State& state)
{
    BenchDriver();
    const std::string text = Resources::ReadText("Levels/adventure_1").value();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(JsonUtils::FromJsonString<LevelPackData>(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ParsePack)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelkor
