#pragma once

namespace zelkor {

/// How a tween spreads its way over its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

/// The share of the way covered at `progress`: exactly 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float progress);

} // namespace zelkor
