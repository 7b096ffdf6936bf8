/*
 * Stages the avatar windows, the menu button and the profile album for the gallery. Nearly every
 * page starts from Collecting, which gives the same half-filled collection each time, then changes
 * what it needs, opens its window and waits for the animations to reach the moment wanted. The
 * waits therefore decide what the picture shows.
 */
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "gallery/GalleryPage.h"
#include "meta/avatars/AvatarsFinishPanel.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/avatars/AvatarsPanel.h"
#include "meta/avatars/AvatarsRulesPanel.h"
#include "meta/avatars/AvatarsStartPanel.h"
#include "meta/avatars/AvatarsUnlockPanel.h"
#include "meta/avatars/album/AvatarsTabBehaviour.h"
#include "support/TestHost.h"
#include "ui/UI.h"
#include "ui/components/TapHandler.h"

namespace zelkor {
namespace {

/// A player halfway through the first collection.
Driver& Collecting(Driver& game, int keys = 5)
{
    game.StartWith({.level = 24}).Frames(2);
    // Closed so that it does not cover the window that a page opens next.
    UI::avatarsStartPanel.Close();
    // Matched by position with the avatars of the collection: the first gets 3 parts, the fourth
    // none. The collection may hold at most these 12, or the index would run past the end.
    const int parts[] = {3, 3, 2, 0, 3, 1, 0, 3, 0, 2, 3, 0};
    for (int index = 0; const std::string& avatar : ProfileAvatars::AvatarsOf("reef"))
        Profile::avatars.AddPart("reef", avatar, parts[index++], true, false);
    Profile::settings.SetAvatar("reef2");
    AvatarsManager::SetKeys(keys);
    AvatarsManager::SetDuplicates(3);
    return game;
}

Driver& AtReadyChest(Driver& game)
{
    // Nine keys in place of the usual five; they must be set before the panel is shown.
    Collecting(game, 9);
    AvatarsPanel::Show();
    return game.Wait(1s);
}

// Makes a staging that shows one window over the collecting player. It takes a plain function
// pointer, so a lambda passed here cannot capture anything.
GalleryPage::Staging Window(void (*show)())
{
    return [show](Driver& game) {
        Collecting(game);
        show();
        game.Wait(1500ms);
    };
}

void DuplicatesReady()
{
    // Replaces the 3 that Collecting has set, which works because Window calls this after it.
    AvatarsManager::SetDuplicates(5);
    AvatarsPanel::Show();
}

void Offline(Driver& game)
{
    // The network goes only once the game has started with it, and the wait gives the game time to
    // notice.
    Collecting(game).Host().device.isNetworkReachable = false;
    game.Wait(2s);
}

Driver& Album(Driver& game)
{
    // Adds a second collection, with 3 parts for every avatar, beside the uneven first one.
    Collecting(game);
    for (const std::string& avatar : ProfileAvatars::AvatarsOf("court"))
        Profile::avatars.AddPart("court", avatar, 3, true, false);

    return game.Tap("profileBtn").Wait(1s).Tap("ProfilePanel/avatarsBtn").Wait(1s);
}

void UnfoldedAlbum(Driver& game)
{
    // The tab's instance is read only after the album is open and the first tap is done, since
    // C++17 evaluates the object of a call before its arguments. Reading it into a variable
    // beforehand would be too early.
    Album(game)
        .Tap("starterBundle/toggleBtn")
        .Tap(AvatarsTabBehaviour::instance->list->items.at(0)->toggleBtn->GetNode());
}

const GalleryPage pages[] = {
    {"AvatarsPanel", Window(&AvatarsPanel::Show)},
    {"AvatarsPanel-duplicates", Window(&DuplicatesReady)},
    {"AvatarsPanel-duplicateReward",
     [](Driver& game) {
         // Builds the staging and runs it at once, so the tap finds the window already open.
         Window (&DuplicatesReady)(game);
         game.Tap("duplicateBtn").Wait(1s);
     }},
    {"AvatarsPanel-chest", [](Driver& game) { AtReadyChest(game); }},
    {"AvatarsPanel-reward", [](Driver& game) { AtReadyChest(game).Tap("openBtn").Wait(1700ms); }},
    {"AvatarsPanel-flight",
     [](Driver& game) { AtReadyChest(game).Tap("openBtn").Wait(4s).Tap("rewardCloseBtn").Wait(440ms); }},
    {"AvatarsStartPanel", Window(&AvatarsStartPanel::Show)},
    {"AvatarsRulesPanel", Window(&AvatarsRulesPanel::Show)},
    {"AvatarsUnlockPanel", Window([] { AvatarsUnlockPanel::Show("reef5"); })},
    {"AvatarsFinishPanel", Window(&AvatarsFinishPanel::Show)},
    {"AvatarsMenuBtn-offline", Offline},
    {"AvatarsMenuBtn-offlineAlert",
     [](Driver& game) {
         Offline(game);
         game.Tap("avatarsBtn").Wait(1s);
     }},
    {"ProfilePanel-avatars", [](Driver& game) { Album(game); }},
    {"ProfilePanel-avatarsUnfolded", UnfoldedAlbum},
};

} // namespace
} // namespace zelkor
