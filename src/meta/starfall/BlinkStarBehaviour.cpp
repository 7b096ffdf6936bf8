/*
 * Moves a triangle wave on by one step a frame, from a random starting point, and turns it into
 * alpha.
 */
#include "meta/starfall/BlinkStarBehaviour.h"

#include <cmath>

#include "core/math/RNG.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"

namespace zelkor {
namespace {

constexpr float kPeriod = 4;
constexpr float kMeanAlpha = 0.75f;
constexpr float kAlphaSwing = 0.25f;

} // namespace

void BlinkStarBehaviour::OnStart()
{
    value = RNG::FloatRange(0, kPeriod);
    image = &GetNode().Get<Image>();
}

void BlinkStarBehaviour::OnFrame()
{
    value += speed;
    const float phase = std::fmod(value, kPeriod);
    // Phase 2.5 gives a wave of -0.5, and so an alpha of 0.625.
    const float wave = phase < 1 ? phase : phase < 3 ? 2 - phase : phase - kPeriod;
    image->SetAlpha(kMeanAlpha + kAlphaSwing * wave);
}

} // namespace zelkor
