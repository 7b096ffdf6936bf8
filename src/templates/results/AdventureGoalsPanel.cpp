/*
 * Builds the panel that presents the goals of a level. The tint and the card with the spare lives
 * sit in one group with a common alpha, while the goals hang directly on the root. The panel can
 * thus fade the scenery and leave the goals in sight.
 */
#include "level/results/AdventureGoalsPanel.h"

#include "engine/scene/AlphaGroup.h"
#include "level/goals/LevelGoals.h"
#include "level/revive/LifesOnLevelList.h"
#include "templates/results/ResultTemplates.h"

namespace zelkor {
namespace {

constexpr float kCardHeight = 110;
constexpr float kGoalsDrop = 62;

void BuildLifes(Node& card, AdventureGoalsPanel& panel)
{
    constexpr int kHearts = 3;
    const auto pill = skin::Pill(card, skin::Quiet.dark, {680, 128}).AtBottom(-96).Named("lifesOnLevelContainer");
    skin::Text(pill, "#goals_revives", skin::Light(46), {280, 110}).AtLeft(185);
    panel.lifesOnLevelContainer = pill;

    const auto row = skin::Row(pill, 8).AtRight(190).With<LifesOnLevelList>();
    panel.lifesOnLevel = row;
    // Items are stored from first to last as they stand in the row. The full heart is built over
    // the dimmed one, so hiding it uncovers the empty look.
    for (int index = 0; index < kHearts; ++index) {
        const auto heart = skin::Group(row, {92, 92}).With<LifesOnLevelListItem>();
        heart->empty = skin::ItemIcon(heart, "lifes", 92).Tinted(skin::kNight.WithAlpha(0.7f));
        heart->full = skin::ItemIcon(heart, "lifes", 92);
        row->items.push_back(heart);
    }
}

void BuildAdventureGoalsPanel(Node& root)
{
    auto& panel = root.Add<AdventureGoalsPanel>();
    const auto scenery = skin::Group(root.Stretch()).Stretch().With<AlphaGroup>();
    panel.group = scenery;
    panel.tint = skin::Dimmer(scenery, 0.7f).Named("tint");

    const auto card = skin::Sheet(scenery, {940, 560}).At(0, kCardHeight);
    panel.levelLabel = skin::Ribbon(card, {}).AtTop(4).label.Named("levelLabel");
    skin::Text(card, "#goals_title", skin::Prose(46), {800, 70}).AtTop(135);
    panel.divider = WellForGoals(card).At(0, -kGoalsDrop).divider;
    BuildLifes(card, panel);
    skin::PopIn(card);

    // Lands on the well without being its child: the card stands at 110 and the well 62 lower,
    // which makes 48 for both. Neither the scenery's alpha nor the card's pop-in reaches the
    // goals.
    panel.goals = WindowGoals(root).At(0, kCardHeight - kGoalsDrop);
}

const TemplateEntry entry{"UI/Adventure/AdventureGoalsPanel", BuildAdventureGoalsPanel};

} // namespace
} // namespace zelkor
