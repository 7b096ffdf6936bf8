#pragma once

#include <string_view>

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"

namespace zelkor {

class AlphaGroup;
class Image;
class Label;

/// Something that shows over the board for a moment and then destroys itself. FloatManager makes them.
class FloatBase : public Component {
public:
    /// When the template sets none, that of the float's own node.
    AlphaGroup* group = nullptr;

protected:
    /// Pops up, rises by `delta`, and fades over the last `fadeDuration` of its time.
    void FloatUp(float duration, float fadeDuration, float delta, Ease ease);
    void FloatComplete();
};

class ComboFloat : public FloatBase {
public:
    void Show(int multiplier);

    Label* multiplierLabel = nullptr;
    Image* comboImage = nullptr;
};

class CheerFloat : public FloatBase {
public:
    /// `message` names a cheer of the theme.
    void Show(std::string_view message);

    Image* image = nullptr;
};

class ScoreFloat : public FloatBase {
public:
    void Show(int points);

    Label* scoreLabel = nullptr;
};

/// The banner of a new record. It brakes in from the left, and speeds out to the right.
class RecordFloat : public FloatBase {
public:
    void Show();

    Image* image = nullptr;
    Node* tail = nullptr;
    /// How far to either side it starts and ends.
    float offset = 1000;
    float maxTailWidth = 650;

private:
    void SlideIn(float share);
    void SlideOut(float share);
};

} // namespace zelkor
