#include <benchmark/benchmark.h>

#include "core/json/JsonUtils.h"
#include "scheme/level/LevelPackData.h"

namespace zelkor {
namespace {

constexpr int kLevelsInPack = 100;

/// Heavier than a designer's pack: every level is a busy one, with all its members written out.
std::string PackText()
{
    LevelData level;
    level.goals = {{"gem_red", 0, 12}, {"gem_blue", 0, 15}, {"timepressing", 0, 180}};
    level.queue = {"line3", "square2,rr.b", "corner3"};
    level.field = std::vector<NullableText>(level.rows, "1r..2b.3");
    level.modifiers = {{"bubbles", std::string(level.rows * level.cols, '0')}, {"rocks", "1,1,2,2,3;5,5,2,2,3"}};

    LevelPackData pack;
    pack.levels = std::vector(kLevelsInPack, level);
    return JsonUtils::GetJsonString(pack);
}

void ParsePack(benchmark::State& state)
{
    const std::string text = PackText();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(JsonUtils::FromJsonString<LevelPackData>(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ParsePack)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelkor
