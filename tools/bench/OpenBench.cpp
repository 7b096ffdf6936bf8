#include "bench/OpenBench.h"

#include "bench/FrameBench.h"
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

/// Plays the screen's page, and returns the values that it was shown with.
PanelData Stage(const Panel& screen)
{
    const Object listener;
    PanelData shownWith;
    PanelManager::showObserver = {&listener, [&](const Panel& shown, const PanelData& data) {
                                      if (&shown == &screen)
                                          shownWith = data;
                                  }};

    Driver& game = BenchDriver();
    Lang::RegisterDefaultParsers();
    Lang::LoadLanguage("en");
    (*FirstPageOf(screen))(game);
    return shownWith;
}

/// From the call that shows the screen to its first draw list. The page has loaded its pictures already.
void Open(benchmark::State& state, Panel* screen)
{
    static const PanelData data = Stage(*screen);
    if (!screen->isShow)
        state.SkipWithError("Its gallery page does not leave the screen shown");

    DrawList list;
    for ([[maybe_unused]] auto opening : state) {
        state.PauseTiming();
        screen->Destroy();
        BenchDriver().Frame(0s);
        state.ResumeTiming();

        screen->Show(data);
        BenchDriver().Frame(0s);
        list.Build();
    }
}

} // namespace

void RegisterOpenBenchmarks()
{
    for (Panel* screen : UI::All()) {
        // Showing the preloader is the start-up itself, which happens once.
        if (screen == &UI::preloaderPanel || !FirstPageOf(*screen))
            continue;
        benchmark::RegisterBenchmark(("Open/" + screen->Name()).c_str(), Open, screen)->Unit(benchmark::kMillisecond);
    }
}

} // namespace zelkor
