#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace zelkor {

class AlphaGroup;
class Node;

/// Remembers how a node rests, so that an animation can change it relative to that and put it back.
class UIAnimationState {
public:
    /// Gives the node an alpha group if it has none.
    void SaveState(Node& node);
    /// Does nothing once the node is gone.
    void Reset();

    void SetScale(float relativeScale);
    void SetAlpha(float relativeAlpha);
    void SetOffset(float dx, float dy);
    /// Moves each edge inwards.
    void SetOffsets(float left, float right, float top, float bottom);

private:
    struct Place {
        Vec2 position;
        Vec2 offsetMin;
        Vec2 offsetMax;
    };

    const Place& RestingPlace();

    Handle<Node> target;
    Vec2 localScale{1, 1};
    float alpha = 1;
    AlphaGroup* sourceGroup = nullptr;
    AlphaGroup* animationGroup = nullptr;
    /// Held only while the node is out of its place: at other times a layout or a resized window may move it.
    std::optional<Place> place;
};

} // namespace zelkor
