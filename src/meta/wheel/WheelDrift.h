#pragma once

namespace zelkor {

/// The lazy turning of a wheel that waits to be spun. Speeds are in degrees a second.
struct WheelDrift {
    /// Eases toward the required speed for `step` seconds, and returns the degrees turned.
    float Advance(float step)
    {
        constexpr float kPull = 0.25f;
        speed += step * (requiredSpeed - speed) * kPull;
        return speed * step;
    }

    /// The seconds after which its owner picks another required speed.
    static constexpr float kChangeInterval = 5;

    float speed = 0;
    float requiredSpeed = 0;
};

} // namespace zelkor
