/*
 * Builds the flight that the prize views share. A subclass calls LeaveSquare and then Fly, and its
 * landing handler must unload the view, since nothing here does. The random values come from a
 * generator of this file's own, which RestartFlights seeds afresh.
 */
#include "level/cells/CellPrizeView.h"

#include "core/math/DefaultRNG.h"
#include "core/math/Easings.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Canvas.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "ui/flights/TransformTweenExtensions.h"

namespace zelkor {

namespace {

constexpr int kFlyingOrder = 6;
constexpr float kLiftedScale = 1.2f;
constexpr Vec2 kLiftedShadow{50, -50};
constexpr float kSwellTime = 0.3f;
constexpr float kHopTime = 0.2f;
constexpr float kLongestFlightTime = 1;

constexpr std::string_view kFlightsSeed = "flights";

/// Not the shared generator, so that a game deals the same pieces with animations as without.
DefaultRNG& Flights()
{
    static DefaultRNG generator = DefaultRNG::FromSeed(kFlightsSeed);
    return generator;
}

float Between(float min, float max)
{
    return Flights().FloatRange(min, max);
}

} // namespace

void CellPrizeView::RestartFlights()
{
    Flights().SetSeed(kFlightsSeed);
}

void CellPrizeView::Highlight(bool value, const std::string&)
{
    const LevelTheme& theme = *LevelPanel::instance->theme;
    background->SetSprite(value ? theme.gemBgHighlight : theme.gemBgNormal);
}

void CellPrizeView::LeaveSquare()
{
    // Clears the record and the tile only. The view's node stays, because the prize still has to
    // fly from it.
    ClearCell();
    background->GetNode().Destroy();
}

Sequence CellPrizeView::Fly(Node& part, Node& target, Flight flight, Handler<> whenLanded)
{
    // Each flight takes six draws in this order. Adding, dropping or reordering one changes the
    // ways of the flights after it.
    const Vec2 hop{Between(-30, 30), -Between(70, 130)};
    const float pause = Between(0.1f, 0.4f);
    const float time = Between(flight.shortestTime, kLongestFlightTime);
    const float bow = Between(0, 0.4f);
    const float lead = Between(0, 0.6f);
    // Shrinks the part to the scale that the target has now and draws the shadow in. With a landed
    // scale of 0.8, half way gives 1.2 - 0.4 * 0.25 = 1.1 and a shadow at (25, -25).
    const auto descend = [this, &part, landedScale = target.Scale().x](float progress) {
        part.SetScale(Lerp(kLiftedScale, landedScale, Clamp01(Easings::QuadIn(progress))));
        tint->SetLocalPosition(kLiftedShadow * (1 - progress));
    };

    part.FindOrAdd<Canvas>().sortOrder = kFlyingOrder;
    // The hop runs within the 0.3 s swell, so a dart lands after 0.8 to 1.7 s and a glide after
    // 1.2 to 1.7 s.
    return Sequence(this)
        .Append(Tween::Scale(part, kLiftedScale, kSwellTime))
        .Join(Tween::MoveLocal(*tint, kLiftedShadow, kHopTime))
        .Join(Tween::MoveLocal(part, part.LocalPosition() + hop, kHopTime).SetEase(Ease::OutBack))
        .AppendInterval(pause)
        .Append(
            TransformTweenExtensions::DoFly2D(part, target, time, bow, lead, 0, {this, descend}).SetEase(flight.ease))
        .AppendCallback(std::move(whenLanded));
}

} // namespace zelkor
