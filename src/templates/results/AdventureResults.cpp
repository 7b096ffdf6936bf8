/*
 * Builds the two panels that end an adventure level, one for success and one for failure. Both
 * take a card with a stage from ResultCard, put a well on the card and place the goals inside it,
 * so the goals move with the card. The backdrop is built first in both, as later nodes lie on top.
 */
#include "level/goals/LevelGoals.h"
#include "level/results/AdventureCompletePanel.h"
#include "level/results/AdventureFailedPanel.h"
#include "templates/results/ResultTemplates.h"

namespace zelkor {
namespace {

void BuildAdventureCompletePanel(Node& root)
{
    auto& panel = root.Add<AdventureCompletePanel>();
    skin::Dimmer(root, 0.9f);
    const auto window = ResultCard(root, "#result_complete_title", skin::Green, 620);
    skin::PopIn(skin::Text(window.card, "#result_complete_praise", skin::Number(104), {820, 140}).AtTop(168), 0.35f);

    const auto well = WellForGoals(window.card).AtBottom(212);
    panel.divider = well.divider;
    panel.goals = WindowGoals(well);
    // Decorates the stage, while the texts and the goals belong to the card.
    Celebrate(window.stage, "Trophy");
}

void BuildAdventureFailedPanel(Node& root)
{
    auto& panel = root.Add<AdventureFailedPanel>();
    ResultSky(root);
    const auto window = ResultCard(root, "#result_failed_title", skin::Red, 800);
    // Layers from back to front: glow, rays, then the heart, with the two faces last at equal
    // distances of 262 from the middle.
    skin::Glow(window.stage, 1100, skin::Red.base.WithAlpha(0.45f));
    skin::Rays(window.stage, 1000, skin::Purple.light.WithAlpha(0.3f));
    skin::Hover(skin::Icon(window.stage, "BrokenHeart", 400).At(0, 20));
    skin::Picture(window.stage, "UI/Results/Crying").At(-262, -160);
    skin::Picture(window.stage, "UI/Results/Sad").At(262, -160);
    skin::Text(window.card, "#result_failed_hint", skin::Prose(46), {820, 116}).AtTop(148);

    const auto well = WellForGoals(window.card).AtTop(366);
    panel.divider = well.divider;
    panel.goals = WindowGoals(well);
    // The retry button is what this panel has beyond the divider and goals that both panels get.
    const auto retry = skin::Button(window.card, "#result_retry", skin::Green, {640, 168}).WithGlyph("Retry");
    panel.retryBtn = retry.AtBottom(150).Named("retryBtn");
}

const TemplateEntry completeEntry{"UI/Adventure/AdventureCompletePanel", BuildAdventureCompletePanel};
const TemplateEntry failedEntry{"UI/Adventure/AdventureFailedPanel", BuildAdventureFailedPanel};

} // namespace
} // namespace zelkor
