#include "bench/OpenBench.h"

#include <ctime>

#include "bench/FrameBench.h"
#include "engine/scene/Scene.h"
#include "gallery/GalleryPage.h"
#include "ui/UI.h"
#include "ui/lang/Lang.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {
namespace {

/// The page that is named after the screen, or else the first of its states. Null when it has none.
const GalleryPage::Staging* FirstPageOf(const Panel& screen)
{
    const auto page = GalleryPage::All().lower_bound(screen.Name());
    const bool isFound = page != GalleryPage::All().end() && (page->first + "-").starts_with(screen.Name() + "-");
    return isFound ? &page->second : nullptr;
}

/// Sees a screen open for the first time in the process, while nothing of it is cached yet.
class FirstOpening : public Component {
public:
    explicit FirstOpening(const Panel& screen) : screen(screen) {}

    PanelData shownWith;
    /// The CPU time of the frame that showed it, with its draw list and whatever else the game did in that frame.
    double milliseconds = 0;

private:
    void OnCreate() override { PanelManager::showObserver = {this, &FirstOpening::WhenShown}; }

    void WhenShown(const Panel& shown, const PanelData& data)
    {
        if (&shown != &screen)
            return;
        shownWith = data;
        wasShown = true;
    }

    void OnFrame() override
    {
        list.Build();
        const std::clock_t lastLap = std::exchange(lap, std::clock());
        if (wasShown && milliseconds == 0)
            milliseconds = 1000.0 * static_cast<double>(lap - lastLap) / CLOCKS_PER_SEC;
    }

    const Panel& screen;
    DrawList list;
    std::clock_t lap = std::clock();
    bool wasShown = false;
};

/// Plays the screen's page.
const FirstOpening& Stage(const Panel& screen)
{

    Driver& game = BenchDriver();
    Lang::RegisterDefaultParsers();
    Lang::LoadLanguage("en");
    auto& first = Scene::Root().Add<FirstOpening>(screen);
    (*FirstPageOf(screen))(game);
    game.Frame(0s);
    first.SetEnabled(false);
    PanelManager::showObserver = {};
    return first;
}

/// From the call that shows the screen to its first draw list. The page has loaded its pictures already.
void Open(benchmark::State& state, Panel* screen)
{
    if (!FirstPageOf(*screen))
        return state.SkipWithError("It has no gallery page");
    static const FirstOpening& first = Stage(*screen);
    if (!screen->isShow)
        state.SkipWithError("Its gallery page does not leave the screen shown");

    DrawList list;
    for ([[maybe_unused]] auto opening : state) {
        state.PauseTiming();
        screen->Destroy();
        BenchDriver().Frame(0s);
        state.ResumeTiming();

        screen->Show(first.shownWith);
        BenchDriver().Frame(0s);
        list.Build();
    }
    state.counters["first_ms"] = first.milliseconds;
}

} // namespace

void RegisterOpenBenchmarks()
{
    for (Panel* screen : UI::All()) {
        // Showing the preloader is the start-up itself, which happens once.
        if (screen == &UI::preloaderPanel)
            continue;
        benchmark::RegisterBenchmark(("Open/" + screen->Name()).c_str(), Open, screen)->Unit(benchmark::kMillisecond);
    }
}

} // namespace zelkor
