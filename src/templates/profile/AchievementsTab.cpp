/*
 * Builds the achievements page of the profile: one scroll with the player's records, a row of
 * bundle items, a heading with the star count and the achievements themselves. The parts stand in
 * the scroll in the order in which they are added. Values are left empty here, and their labels
 * are handed to the tab behaviour or to the list item that owns them. The caller still has to set
 * tabActive on the returned tab, as the profile panel does.
 */
#include "meta/profile/AchievementList.h"
#include "meta/profile/AchievementsTabBehaviour.h"
#include "templates/bank/BundleParts.h"
#include "templates/profile/ProfileTemplates.h"

namespace zelkor {
namespace {

constexpr float kWidth = 880;

/// Returns the label of the figure.
skin::TextPiece Record(Node& row, std::string_view icon, std::string caption)
{
    // Two cards fill the row exactly: 880 / 2 - 8 = 432, and 432 + 16 + 432 = 880. The 16 is the
    // spacing of the row in BuildAchievementsTab, so change both together.
    const auto card = skin::Card(row, {kWidth / 2 - 8, 160});
    skin::Icon(card, icon, 104).AtLeft(74, 6);
    skin::Text(card, std::move(caption), skin::Prose(34, skin::kFaintInk), {280, 46}).AlignLeft().AtLeft(140, 38);
    return skin::Text(card, {}, skin::Ink(54), {280, 68}).AlignLeft().AtLeft(140, -18);
}

// Returns the label in the pill, not the caption of the heading.
LangText* StarsHeading(Node& parent)
{
    const auto heading = skin::Group(parent, {kWidth, 84});
    skin::Text(heading, "#profile_achievements", skin::Ink(50), {600, 70}).AlignLeft().AtLeft(16);
    const auto pill = skin::Pill(heading, skin::kInk, {220, 64}).AtRight(118);
    skin::Icon(pill, "Star", 84).AtLeft(10, 3);
    return skin::Text(pill, {}, skin::Light(40), {150, 56}).At(20, 0).Named("achievementsLabel");
}

ProgressBar* Stars(Node& parent)
{
    const auto bar = skin::Picture(parent, "UI/Achievements/StarsEmpty").AtRight(112, -42).Named("stars");
    const auto stars = bar.With<ProgressBar>();
    // Lies exactly over the empty stars and is uncovered from the left, so a partial fill shows
    // the empty ones on the right.
    stars->fillBar = skin::Picture(bar, "UI/Achievements/Stars");
    stars->fillBar->SetFill(Fill::FromLeft);
    return stars;
}

void BuildAchievement(Node& root)
{
    constexpr float kTextLeft = 204;
    constexpr Vec2 kBarSize{450, 54};

    auto& item = root.SetSize({kWidth, 204}).Add<AchievementListItem>();
    skin::Card(root).Stretch();
    item.badge = skin::Icon(root, "Trophy", 168).AtLeft(104, 5);
    item.description =
        skin::Text(root, {}, skin::Ink(38), {650, 100}).AlignLeft().AtLeft(kTextLeft, 40).Named("description");
    // A bar is placed by its centre, so half its width is added: 204 + 225 = 429 puts its left
    // edge at 204, under the description.
    item.progress = skin::Bar(root, kBarSize).AtLeft(kTextLeft + kBarSize.x / 2, -44).Named("progress");
    item.stars = Stars(root);

    // Has the size and place of the progress bar and is built after it, so it hides the bar when
    // both are shown.
    const auto completed = skin::Pill(root, skin::Green.light.WithAlpha(0.5f), kBarSize).Named("completed");
    skin::Icon(completed, "Done", 64).AtLeft(26);
    skin::Text(completed, "#profile_achievement_completed", {36, skin::Green.dark}, {340, 50});
    item.completed = completed.AtLeft(kTextLeft + kBarSize.x / 2, -44);
}

} // namespace

skin::Piece<AchievementsTabBehaviour> BuildAchievementsTab(Node& parent)
{
    const auto scroll = skin::Scroll(parent, 14, 8).Named("achievements");
    const auto tab = scroll.With<AchievementsTabBehaviour>();

    const auto records = skin::Row(scroll.content, 16);
    tab->bestScoreLabel = Record(records, "Crown", "#profile_best_score").Named("bestScoreLabel");
    tab->puzzlesLabel = Record(records, "Jigsaw", "#profile_puzzles").Named("puzzlesLabel");
    tab->items = skin::BundleItems(skin::Inset(scroll.content, {kWidth, 186}), 100, 110).At(0, -4);
    tab->achievementsLabel = StarsHeading(scroll.content);

    // The list sits on the scrolled content itself, so the records and the heading scroll away
    // together with the achievements.
    tab->achievementsList = scroll.content.With<AchievementList>();
    tab->achievementsList->itemTemplate = {"achievement", BuildAchievement};
    return tab;
}

} // namespace zelkor
