/*
 * Maps progress to a share of the way, with one small formula for each curve. Interpolate picks
 * the formula from a table by the curve's number. Many curves are built from others: BackOut and
 * BounceOut mirror their In forms or are mirrored by them, and the InOut curves join two halves
 * that meet at 0.5. Nothing is stored between calls.
 */
#include "core/math/Easings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zelkor {
namespace {

// The tolerance takes in a progress that rounding left just short of 1 or just past it, such as
// 0.9999999.
bool IsNearlyOne(float p)
{
    return std::abs(1 - p) < 0.000001f * std::max(std::abs(p), 1.f);
}

} // namespace

float Easings::Interpolate(float p, Functions curve)
{
    // In the order of Functions, whose values are the indexes: BounceEaseOut is 29 and finds
    // BounceOut. A negative value turns into a huge index and so falls back to linear too.
    static constexpr std::array kCurves{
        Linear,       QuadIn,     QuadOut,   QuadInOut, CubicIn,    CubicOut,  CubicInOut,  QuartIn,
        QuartOut,     QuartInOut, QuintIn,   QuintOut,  QuintInOut, SineIn,    SineOut,     SineInOut,
        CircIn,       CircOut,    CircInOut, ExpIn,     ExpOut,     ExpInOut,  ElasticIn,   ElasticEaseOut,
        ElasticInOut, BackIn,     BackOut,   BackInOut, BounceIn,   BounceOut, BounceInOut, ShakeSin,
    };
    const auto index = static_cast<std::size_t>(curve);
    return index < kCurves.size() ? kCurves[index](p) : p;
}

float Easings::Linear(float p)
{
    return p;
}

float Easings::QuadIn(float p)
{
    return p * p;
}

float Easings::QuadOut(float p)
{
    return -(p - 2) * p;
}

float Easings::QuadInOut(float p)
{
    return p < 0.5f ? 2 * p * p : 4 * p - 2 * p * p - 1;
}

float Easings::CubicIn(float p)
{
    return p * p * p;
}

float Easings::CubicOut(float p)
{
    return CubicIn(p - 1) + 1;
}

float Easings::CubicInOut(float p)
{
    return p < 0.5f ? 4 * CubicIn(p) : 0.5f * CubicIn(2 * p - 2) + 1;
}

float Easings::QuartIn(float p)
{
    return p * p * p * p;
}

float Easings::QuartOut(float p)
{
    return CubicIn(p - 1) * (1 - p) + 1;
}

float Easings::QuartInOut(float p)
{
    return p < 0.5f ? 8 * QuartIn(p) : -8 * QuartIn(p - 1) + 1;
}

float Easings::QuintIn(float p)
{
    return p * p * p * p * p;
}

float Easings::QuintOut(float p)
{
    return QuintIn(p - 1) + 1;
}

float Easings::QuintInOut(float p)
{
    return p < 0.5f ? 16 * QuintIn(p) : 0.5f * QuintIn(2 * p - 2) + 1;
}

float Easings::SineIn(float p)
{
    return FastTrigonometry::Sin((p - 1) * PIHalf) + 1;
}

float Easings::SineOut(float p)
{
    return FastTrigonometry::Sin(p * PIHalf);
}

float Easings::SineInOut(float p)
{
    return 0.5f * (1 - FastTrigonometry::Cos(p * FastTrigonometry::Pi));
}

float Easings::CircIn(float p)
{
    // Needs p within -1 to 1: past that the root is of a negative number and gives NaN.
    return 1 - std::sqrt(1 - p * p);
}

float Easings::CircOut(float p)
{
    return std::sqrt((2 - p) * p);
}

float Easings::CircInOut(float p)
{
    return p < 0.5f ? 0.5f * CircIn(2 * p) : 0.5f * (std::sqrt(-(2 * p - 3) * (2 * p - 1)) + 1);
}

float Easings::ExpIn(float p)
{
    // The power alone would start at 1/1024 rather than 0.
    return p == 0 ? p : std::exp2(10 * (p - 1));
}

float Easings::ExpOut(float p)
{
    return IsNearlyOne(p) ? p : 1 - std::exp2(-10 * p);
}

float Easings::ExpInOut(float p)
{
    if (p == 0 || IsNearlyOne(p))
        return p;
    return p < 0.5f ? 0.5f * std::exp2(20 * p - 10) : 1 - 0.5f * std::exp2(10 - 20 * p);
}

float Easings::ElasticIn(float p)
{
    // The exact sine, because the angle grows to 6.5π, beyond the 3π that FastTrigonometry takes.
    // The sine is 1 there, so the curve ends at 1.
    return std::sin(13 * PIHalf * p) * std::exp2(10 * (p - 1));
}

float Easings::ElasticEaseOut(float p)
{
    return std::sin(-13 * PIHalf * (p + 1)) * std::exp2(-10 * p) + 1;
}

float Easings::ElasticInOut(float p)
{
    if (p < 0.5f)
        return 0.5f * ElasticIn(2 * p);
    return 0.5f * (std::sin(-13 * PIHalf * 2 * p) * std::exp2(-10 * (2 * p - 1)) + 2);
}

float Easings::BackIn(float p)
{
    // Dips below 0 on the way: at 0.5 it is 0.125 - 0.5 = -0.375.
    return CubicIn(p) - p * FastTrigonometry::Sin(p * FastTrigonometry::Pi);
}

float Easings::BackOut(float p)
{
    return 1 - BackIn(1 - p);
}

float Easings::BackInOut(float p)
{
    return p < 0.5f ? 0.5f * BackIn(2 * p) : 0.5f * BackOut(2 * p - 1) + 0.5f;
}

float Easings::BounceIn(float p)
{
    return 1 - BounceOut(1 - p);
}

float Easings::BounceOut(float p)
{
    // Four parabolas that meet at height 1, at 4/11, 8/11 and 9/10, and the last ends at 1 as
    // well. A change to one coefficient breaks a joint.
    if (p < 4.f / 11)
        return 121 * p * p / 16;
    if (p < 8.f / 11)
        return 363.f / 40 * p * p - 99.f / 10 * p + 17.f / 5;
    if (p < 9.f / 10)
        return 4356.f / 361 * p * p - 35442.f / 1805 * p + 16061.f / 1805;
    return 54.f / 5 * p * p - 513.f / 25 * p + 268.f / 25;
}

float Easings::BounceInOut(float p)
{
    return p < 0.5f ? 0.5f * BounceIn(2 * p) : 0.5f * BounceOut(2 * p - 1) + 0.5f;
}

float Easings::ShakeSin(float p)
{
    return FastTrigonometry::Sin(p * PITwice);
}

float Easings::PunchParabola(float t)
{
    return 1 - QuadIn(2 * std::clamp(t, 0.f, 1.f) - 1);
}

} // namespace zelkor
