/*
 * Stages the debug console for the gallery, each page with other sections tapped or another window
 * on top. The array registers the pages while the program starts; a staging runs only when its
 * page is made, and builds on OpenConsole.
 */
#include "cheats/admin/Admin.h"
#include "engine/layout/ScrollView.h"
#include "gallery/GalleryPage.h"
#include "support/Menus.h"

namespace zelkor {
namespace {

Driver& OpenConsole(Driver& game)
{
    // The console is shown over a started menu, and one frame passes before the caller's first
    // tap.
    StartInMenu(game, {.level = 42, .items = {{"bucks", 350}}, .debug = true});
    Admin::Show();
    return game.Frame();
}

const GalleryPage pages[] = {
    {"AdminPanel", [](Driver& game) { OpenConsole(game).Tap("Adventure header").Tap("field").Type("0"); }},
    {"AdminPanel-switches",
     [](Driver& game) { OpenConsole(game).Tap("Advertisments header").Tap("Flags header").Tap("Ads off/button"); }},
    {"AdminPanel-events",
     [](Driver& game) {
         OpenConsole(game).Tap("AB tests header").Tap("Events header");
         // Scrolled last, as a normalized position depends on the content, which the taps before
         // it change.
         game.Get("AdminPanel/scroll").Get<ScrollView>().SetNormalizedPosition({0, 0.4f});
     }},
    {"AdminTextAreaPanel", [](Driver& game) { OpenConsole(game).Tap("Common header").Tap("Main config/editBtn"); }},
    {"AdminTextAreaPanel-report",
     [](Driver& game) {
         OpenConsole(game);
         Admin::ShowLog("Level 41 retries 0 Average moves 23 complete!\n"
                        "Level 42 retries 2 Average moves 18.5 complete!\n",
                        "AI Play");
     }},
};

} // namespace
} // namespace zelkor
