#include "bench/FrameBench.h"
#include "support/Menus.h"

namespace zelkor {
namespace {

constexpr const char* kButtons[] = {"avatarsBtn",       "starfallBtn",  "wheelBtn",  "piggyBtn",
                                    "starterBundleBtn", "removeAdsBtn", "watchAdBtn"};

/// A player for whom every event and offer has just opened.
void MainMenu(benchmark::State& state)
{
    static const Driver& game = StartInMenu(BenchDriver(), {.level = 47, .pastEventsStarted = false});
    for (const char* button : kButtons) {
        if (!game.Sees(button))
            state.SkipWithError(fmt::format("The menu has no {}", button).c_str());
    }
    MeasureFrames(state);
}
BENCHMARK(MainMenu)->Name("Frame/menu")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelkor
