#include "bench/FrameBench.h"
#include "support/Menus.h"

namespace zelkor {
namespace {

/// A player for whom every event and offer has just opened, in front of a picture with all its pieces.
void MainMenu(benchmark::State& state)
{
    [[maybe_unused]] static const Driver& game = StartInMenu(BenchDriver(), {.level = 35, .pastEventsStarted = false});
    MeasureFrames(state);
}
BENCHMARK(MainMenu)->Name("Frame/menu")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelkor
