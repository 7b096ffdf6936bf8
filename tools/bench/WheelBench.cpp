#include "app/Cfg.h"
#include "bench/Allocations.h"
#include "bench/FrameBench.h"
#include "meta/wheel/WheelManager.h"
#include "scheme/config/features/WheelData.h"
#include "support/GameData.h"

namespace zelkor {
namespace {

/// A day of spins of the shipped wheel, as the debug console simulates a hundred thousand of them in one press. The
/// day's slot levels are its one allocation.
void WheelDay(benchmark::State& state)
{
    BenchDriver();
    LoadGameData();
    const std::vector<WheelSlotData>& slots = *Cfg::wheel->slots;
    const int spins = Cfg::wheel->freeSpins + Cfg::wheel->adSpins;
    std::vector<int> upgraded;
    std::int64_t count = 0;
    const std::int64_t before = AllocationsSoFar();
    for ([[maybe_unused]] auto day : state) {
        std::vector<int> levels(slots.size());
        for (int spin = 0; spin < spins; ++spin) {
            const int won = WheelManager::Spin(levels, false);
            count += slots[won].GetCount(levels[won]);
            WheelManager::IncreaseSlotLevels(won, levels, upgraded);
        }
    }
    benchmark::DoNotOptimize(count);
    const double days = static_cast<double>(state.iterations());
    state.counters["allocations"] = static_cast<double>(AllocationsSoFar() - before) / days;
    state.counters["spins"] = spins;
}
BENCHMARK(WheelDay)->Name("Wheel/day")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelkor
