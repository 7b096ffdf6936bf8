#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace zelkor {

class Image;
class Label;

/// The gauge of a classic game that shows the combo's multiplier, and how many moves it has left to live.
class ComboCounter : public Component {
public:
    /// Hides the counter early in the tutorial; showing it is up to the level screen.
    void UpdateView(bool animate);

    Image* bar = nullptr;
    Label* label = nullptr;

private:
    Tween scaleTween;
    Tween fillTween;
};

} // namespace zelkor
