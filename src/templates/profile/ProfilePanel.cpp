/*
 * Builds the profile window: the player's avatar and name on top, a bar of three tab buttons
 * below, and three pages that fill the same area. The pages come from their own builders, and the
 * window joins each one to its button through tabActive. That wiring needs both ends, so it comes
 * last.
 */
#include "meta/profile/ProfilePanel.h"

#include "meta/avatars/album/AvatarsTabBehaviour.h"
#include "meta/profile/AchievementsTabBehaviour.h"
#include "meta/profile/MyAvatar.h"
#include "templates/avatars/AvatarTemplates.h"
#include "templates/profile/ProfileTemplates.h"
#include "templates/puzzles/PuzzlesTab.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

constexpr float kInnerWidth = 880;
constexpr Vec2 kTabSize{288, 112};

void BuildIdentity(Node& body, ProfilePanel& panel)
{
    const auto band = skin::Group(body, {kInnerWidth, 170}).AtTop(182);
    // The plate starts 100 from the left of the band, and the avatar, built later, covers it up to
    // 168. The nickname begins at 100 + 96 = 196, clear of the avatar.
    const auto name = skin::Inset(band, {780, 136}).AtRight(390);
    const auto avatar = MyAvatarTile(band, 168).AtLeft(84);
    // The nickname belongs to the avatar component, not to the panel.
    avatar->label = skin::Text(name, {}, skin::Ink(58), {550, 120}).AlignLeft().AtLeft(96).Named("nickname");
    panel.editBtn = skin::IconButton(name, "Pencil", skin::Orange, 104).AtRight(70).Named("editBtn");
}

void BuildProfilePanel(Node& root)
{
    auto& panel = root.Add<ProfilePanel>();
    const auto window = skin::Window(root, "#profile_title", {960, 1560});
    panel.outside = window.outside;
    panel.closeBtn = window.closeBtn;
    BuildIdentity(window.body, panel);

    const auto bar = skin::Box(window.body, skin::Quiet.dark, {kInnerWidth, kTabSize.y + 16}, 42).AtTop(356);
    // The id yields the caption key and the node name: "puzzles" gives "#profile_tab_puzzles" and
    // "puzzlesBtn". The place counts tab widths from the middle, so -1 lies 288 to the left.
    const auto addButton = [&](const std::string& id, float place) {
        return skin::Tab(bar, {id, "#profile_tab_" + id}, kTabSize).At(place * kTabSize.x, 0).Named(id + "Btn");
    };
    const auto achievementsBtn = addButton("achievements", -1);
    const auto avatarsBtn = addButton("avatars", 1);
    // Last, so that its mark lies over its neighbour.
    const auto puzzlesBtn = addButton("puzzles", 0);
    panel.achievementsBtn = achievementsBtn;
    panel.puzzlesBtn = puzzlesBtn;
    panel.avatarsBtn = avatarsBtn;
    panel.puzzleNotification = skin::Badge(puzzlesBtn).AtTopRight(22, 4).Named("puzzleNotification");

    // The bar is 128 high around 356 and ends at 420, so the pages start 16 below it.
    const auto pages = skin::Group(window.body).Stretch({.top = 436, .bottom = 40});
    panel.achievements = BuildAchievementsTab(pages);
    panel.puzzles = BuildPuzzlesTab(pages);
    panel.avatars = BuildAvatarsTab(pages);
    panel.achievements->tabActive = achievementsBtn->tabActive;
    panel.puzzles->tabActive = puzzlesBtn->tabActive;
    panel.avatars->tabActive = avatarsBtn->tabActive;
}

const TemplateEntry entry{"UI/Profile/ProfilePanel", BuildProfilePanel};

} // namespace
} // namespace zelkor
