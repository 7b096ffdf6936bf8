/*
 * Stages the profile button, the profile panel, its editor and the rating panel. Veteran builds a
 * well-used profile, Achievements opens the panel on it, and Editor goes one tap further, so a
 * change to Veteran shows on all of those pages. The rating pages start from a plain menu instead.
 */
#include "app/profile/Profile.h"

#include "app/profile/AchievementsProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/features/ProfileAvatars.h"
#include "engine/layout/ScrollView.h"
#include "gallery/GalleryPage.h"
#include "meta/menu/RateUsPanel.h"
#include "meta/profile/Notifications.h"
#include "support/Menus.h"

namespace zelkor {
namespace {

Driver& Veteran(Driver& game)
{
    StartInMenu(game, {.level = 83, .items = {{"lifes", 5}, {"warehouse", 2}, {"rotator", 12}, {"lightning", 7}}});
    const TextMap<int> counters{{"completeLevels", 82}, {"collectCrystals", 640}, {"recordBeatCount", 15},
                                {"break3Lines", 31},    {"break4Lines", 12},      {"useLightning", 80},
                                {"useRotator", 9},      {"useWarehouse", 2}};
    // Progress is added, not set, so the totals match the table only when the profile starts
    // without any.
    for (const auto& [name, count] : counters)
        Profile::achievements.AddProgress(name, count);
    Profile::classic.data->maxScore = 48250;
    Profile::settings.SetNameAndAvatar("Marigold", "owl");
    Notifications::AddPuzzle();
    // One frame is run so the menu can take in the changes made after it opened.
    return game.Frame();
}

Driver& Achievements(Driver& game)
{
    return Veteran(game).Tap("profileBtn").Wait(1s);
}

GalleryPage::Staging ScrolledTo(float share)
{
    return [share](Driver& game) {
        // The share counts from the bottom: 0.5 is the middle and 0 the end of the list.
        Achievements(game).Get("achievements").Get<ScrollView>().SetNormalizedPosition({0, share});
    };
}

Driver& Editor(Driver& game)
{
    return Achievements(game).Tap("editBtn").Wait(1s);
}

void CollectorsEditor(Driver& game)
{
    Achievements(game);
    // The parts are granted before the editor opens, and the avatar chosen next, reef2, is among
    // them.
    for (const char* avatar : {"reef1", "reef2", "reef5", "reef7", "reef8"})
        Profile::avatars.AddPart("reef", avatar, 100, true, false);
    Profile::settings.SetNameAndAvatar("", "reef2");
    game.Tap("editBtn").Wait(1s);
}

Driver& RateUs(Driver& game)
{
    StartInMenu(game, {.level = 17});
    RateUsPanel::Show();
    return game.Wait(1s);
}

// Staging accepts functions that return the driver as well as void ones, so Veteran, Achievements
// and RateUs serve both as pages and as steps of others.
const GalleryPage pages[] = {
    {"ProfileButton", Veteran},
    {"ProfilePanel", Achievements},
    {"ProfilePanel-middle", ScrolledTo(0.5f)},
    {"ProfilePanel-end", ScrolledTo(0)},
    {"EditProfilePanel", Editor},
    {"EditProfilePanel-collector", CollectorsEditor},
    {"RateUsPanel", RateUs},
    {"RateUsPanel-three", [](Driver& game) { RateUs(game).Tap("star3").Wait(1s); }},
    {"RateUsPanel-five", [](Driver& game) { RateUs(game).Tap("star5").Wait(1s); }},
};

} // namespace
} // namespace zelkor
