#pragma once

#include <string>

#include "core/signals/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace zelkor {

class Image;
class LangText;

/// Shows so many out of a total, as a bar and a count. An animation starts from whatever the bar shows at the time.
class ProgressBar : public Component {
public:
    /// `value` is clamped to the total. A total of 0 shows an empty bar.
    void SetProgress(int value, int outOf, bool animate);
    /// The label's text id, which takes effect with the next SetProgress.
    ProgressBar& SetKey(std::string id);

    /// The share that is shown now.
    float GetProgress() const;
    float GetFillAmount() const;
    bool IsFilled() const;

    /// Also after a change without animation, at once.
    Signal<> onAnimationComplete;

    /// Optional. Its key is given the values "current" and "total".
    LangText* label = nullptr;
    Image* fillBar = nullptr;
    /// Sets the image's width, up to `fullWidth`, instead of its fill amount.
    bool isStretched = false;
    float fullWidth = 100;
    /// The smallest share that is shown.
    float minFill = 0;
    /// The seconds that a whole bar of difference takes, and those of the shortest animation.
    float fullBarAnimationSpeed = 3;
    float minAnimationSpeed = 0.3f;

    int current = 0;
    int total = 1;

private:
    void Animate();
    void ShowValue(float value);
    void ShowCount(int count);

    float animatedCurrent = 0;
    Tween fillTween;
    Tween zoomTween;
};

} // namespace zelkor
