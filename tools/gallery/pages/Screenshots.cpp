// The README's pictures: `zelkor-gallery OUT --only Screenshot`.

#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileSettings.h"
#include "gallery/GalleryPage.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/avatars/AvatarsPanel.h"
#include "services/ads/AdMediation.h"
#include "services/ads/house/HouseAds.h"
#include "support/LevelDriver.h"
#include "support/Menus.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

/// By level 47 every event and offer is on.
Driver& Start(Driver& game, int level = 47)
{
    const TextMap<int> items{{"bucks", 1250}, {"lifes", 5}, {"lightning", 3}, {"rotator", 2}, {"warehouse", 1}};
    // Never freed: the picture is taken after the staging returns, and the process ends with it.
    new HouseAds;
    // The game must be running before the offer and the banner below are switched on, and the wait
    // comes last to let them all settle.
    StartInMenu(game, {.level = level, .items = items});
    Profile::events.StartPeriod("starterBundle", 24 * 3600);
    AdMediation::banner.Show(UI::BottomBanner);
    return game.Wait(4s);
}

void StageLevel(Driver& game)
{
    LevelData level = MakeLevel(
        {"pp    tt", "pR     t", "      yy", " 3    yB", "oooo  oo", "b R     ", "bb     g", "Gb rrr g"},
        {"c2_a,ooo ", "t_a,ppp p ", "s2,tttt"}, {{"gem_red", 0, 6}, {"gem_blue", 1, 12}, {"gem_green", 0, 8}});
    // One character for each square, row after row: 11 + 10 + 43 = 64 for a board of 8 by 8. The
    // dots fall on 11, 12, 19 and 20, a block of two by two in rows 1 and 2, columns 3 and 4,
    // where the field is empty.
    level.modifiers = {{"bubbles", std::string(11, ' ') + "..      .." + std::string(43, ' ')}};
    LevelDriver play(Start(game, 13));
    play.Adventure(level);
    game.Wait(1s);
    // Comes last, so that the piece is still held when the staging returns.
    play.Hold(0, 4, 4, {0.25f, -0.3f});
}

void StageAvatars(Driver& game)
{
    Start(game);
    // One count for each avatar of the set, in the order of AvatarsOf. The loop does not check the
    // index, so the set may have at most twelve.
    const int parts[] = {3, 3, 2, 3, 3, 1, 3, 3, 0, 2, 3, 3};
    for (int index = 0; const std::string& avatar : ProfileAvatars::AvatarsOf("reef"))
        Profile::avatars.AddPart("reef", avatar, parts[index++], true, false);
    Profile::settings.SetAvatar("reef2");
    AvatarsManager::SetKeys(5);
    AvatarsManager::SetDuplicates(3);
    AvatarsPanel::Show();
    game.Wait(2s);
}

const GalleryPage pages[] = {
    {"Screenshot-menu", [](Driver& game) { Start(game); }},
    {"Screenshot-level", StageLevel},
    {"Screenshot-avatars", StageAvatars},
    {"Screenshot-wheel", [](Driver& game) { Start(game).Tap("wheelBtn").Wait(1s); }},
};

} // namespace
} // namespace zelkor
