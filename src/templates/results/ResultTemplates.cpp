/*
 * Holds the parts that result windows are put together from: a titled card with a stage above it,
 * the sky behind them, the celebration that fills a stage, and the well for goals. A window makes
 * its sky before its card and then fills the returned stage and card itself.
 */
#include "templates/results/ResultTemplates.h"

#include "engine/motion/Tween.h"

namespace zelkor {
namespace {

constexpr float kCardWidth = 940;
/// How far the stage's centre lies above the card.
constexpr float kStageRise = 320;

/// Springs out of nothing.
void Spring(Node& node, float delay)
{
    constexpr float kTime = 0.5f;
    // The scale drops to 0 at once, before the tween's delay, so the node stays unseen until its
    // turn comes.
    Tween::Scale(node.SetScale(0), 1, kTime).SetEase(Ease::OutBack).SetDelay(delay);
}

} // namespace

ResultWindow ResultCard(Node& root, std::string title, const skin::Hue& hue, float height)
{
    // The card sits below the centre to leave room for the stage. At a height of 900 its middle is
    // at -230.4, its top edge at 219.6 and the stage's centre at 539.6.
    const float middle = -kStageRise * 0.72f;
    ResultWindow window;
    window.stage = skin::Group(root).At(0, middle + height / 2 + kStageRise);
    window.card = skin::Sheet(root, {kCardWidth, height}).At(0, middle).Named("window");
    skin::Ribbon(window.card, std::move(title), hue, 780).AtTop(4).label.Named("title");
    skin::PopIn(window.stage);
    skin::PopIn(window.card);
    return window;
}

void ResultSky(Node& root)
{
    skin::Backdrop(root);
    skin::BannerStrip(root);
}

void Celebrate(Node& stage, std::string_view iconName)
{
    skin::Glow(stage, 1300, skin::Purple.base.WithAlpha(0.8f));
    skin::Rays(stage, 1150, skin::Yellow.base.WithAlpha(0.8f));
    skin::Glow(stage, 700);
    Spring(skin::Picture(stage, "UI/Results/Laurel").At(0, -10), 0.25f);

    // The group springs and the icon inside it breathes. On one node the two scale tweens would
    // fight over the same value.
    const auto prize = skin::Group(stage).At(0, 10);
    skin::Breathe(skin::Icon(prize, iconName, 340));
    Spring(prize, 0.1f);
    skin::Sparkles(stage, {820, 520});

    for (const float side : {-1.0f, 1.0f})
        skin::Confetti(stage).At(side * 330, -120).Rotated(side * 14);
}

GoalsWell WellForGoals(Node& card)
{
    const auto inset = skin::Inset(card, {850, 300});
    GoalsWell well{inset, *inset};
    well.divider = skin::Pill(well, skin::kCream, {770, 96}).At(0, -78).Named("divider");
    return well;
}

} // namespace zelkor
