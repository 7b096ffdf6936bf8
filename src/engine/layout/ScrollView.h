#pragma once

#include "engine/input/Listeners.h"

namespace zelkor {

/// Moves `content` within its parent, the viewport, by drag and wheel. It glides on after a flick and springs back
/// from beyond its ends. Content that fits rests at the top left. Clipping is the job of a ClipArea on the viewport.
class ScrollView : public Component, public DragListener, public WheelListener {
public:
    Node* content = nullptr;
    bool horizontal = false;
    bool vertical = true;

    /// 0 shows the left or the bottom end, 1 the right or the top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnWheel(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void OnFrame() override;

    /// The lowest and highest local positions at which the content still covers the viewport.
    Rect Range() const;
    Vec2 Overshoot() const;
    void MoveBy(Vec2 way);

    /// In the viewport's units a second.
    Vec2 velocity{0, 0};
    Vec2 draggedThisFrame{0, 0};
    bool isDragging = false;
};

} // namespace zelkor
