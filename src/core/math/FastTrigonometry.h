#pragma once

#include <numbers>

namespace zelkor {

/// A parabolic sine and cosine, within 0.0011 of the exact ones. Angles are radians within [-3π, 3π].
class FastTrigonometry {
public:
    static constexpr float Pi = std::numbers::pi_v<float>;
    static constexpr float PIHalf = Pi / 2;
    static constexpr float PITwice = Pi * 2;

    static constexpr float Sin(float x)
    {
        if (x < -Pi)
            x += PITwice;
        else if (x > Pi)
            x -= PITwice;

        const float y = kLinear * x - kQuadratic * SignedSquare(x);
        return y + kCorrection * (SignedSquare(y) - y);
    }

    static constexpr float Cos(float x) { return Sin(x + PIHalf); }

private:
    /// 4/π and 4/π².
    static constexpr float kLinear = 1.2732395f;
    static constexpr float kQuadratic = 0.40528473f;
    static constexpr float kCorrection = 0.225f;

    static constexpr float SignedSquare(float x) { return x < 0 ? -x * x : x * x; }
};

} // namespace zelkor
