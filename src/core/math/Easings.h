/*
 * Offers animation curves as pure functions of progress, either called directly or chosen at run
 * time through a Functions value and Interpolate. Apart from ShakeSin, each curve that Functions
 * names starts at about 0 and ends at about 1, but the Elastic and Back ones leave that range in
 * between, so a caller must not take the result for a clamped share.
 */
#pragma once

#include "core/math/FastTrigonometry.h"

namespace zelkor {

/// Curves from the progress of an animation (0 to 1) to the share of the way covered. None clamps its input.
class Easings {
public:
    // Each value is the index of its curve in the table inside Interpolate, so the two lists must
    // keep the same order and length. A value inserted here alone would shift the curves after it.
    enum class Functions {
        Linear,
        QuadraticEaseIn,
        QuadraticEaseOut,
        QuadraticEaseInOut,
        CubicEaseIn,
        CubicEaseOut,
        CubicEaseInOut,
        QuarticEaseIn,
        QuarticEaseOut,
        QuarticEaseInOut,
        QuinticEaseIn,
        QuinticEaseOut,
        QuinticEaseInOut,
        SineEaseIn,
        SineEaseOut,
        SineEaseInOut,
        CircularEaseIn,
        CircularEaseOut,
        CircularEaseInOut,
        ExponentialEaseIn,
        ExponentialEaseOut,
        ExponentialEaseInOut,
        ElasticEaseIn,
        ElasticEaseOut,
        ElasticEaseInOut,
        BackEaseIn,
        BackEaseOut,
        BackEaseInOut,
        BounceEaseIn,
        BounceEaseOut,
        BounceEaseInOut,
        // Goes out to 1, back through 0 to -1 and home to 0, so what it moves ends where it began.
        ShakeSin,
    };

    static constexpr float PIHalf = FastTrigonometry::PIHalf;
    static constexpr float PITwice = FastTrigonometry::PITwice;

    /// A value that names no curve is linear.
    static float Interpolate(float p, Functions curve);

    static float Linear(float p);
    static float QuadIn(float p);
    static float QuadOut(float p);
    static float QuadInOut(float p);
    static float CubicIn(float p);
    static float CubicOut(float p);
    static float CubicInOut(float p);
    static float QuartIn(float p);
    static float QuartOut(float p);
    static float QuartInOut(float p);
    static float QuintIn(float p);
    static float QuintOut(float p);
    static float QuintInOut(float p);
    static float SineIn(float p);
    static float SineOut(float p);
    static float SineInOut(float p);
    static float CircIn(float p);
    static float CircOut(float p);
    static float CircInOut(float p);
    static float ExpIn(float p);
    static float ExpOut(float p);
    static float ExpInOut(float p);
    static float ElasticIn(float p);
    static float ElasticEaseOut(float p);
    static float ElasticInOut(float p);
    static float BackIn(float p);
    static float BackOut(float p);
    static float BackInOut(float p);
    static float BounceIn(float p);
    static float BounceOut(float p);
    static float BounceInOut(float p);
    static float ShakeSin(float p);

    /// Up to 1 in the middle and back; 0 at both ends and beyond them.
    static float PunchParabola(float t);
};

} // namespace zelkor
