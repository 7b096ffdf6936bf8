#pragma once

#include "engine/scene/Component.h"

namespace zelkor {

/// The base of the components that size or place nodes. One that is affected by a change is applied once, before the
/// frame is drawn, and again if what it did changes its input.
class Layout : public Component {
public:
    /// Applies every layout that is out of date. For code that needs sizes or positions before the frame ends.
    static void ApplyAll();

    void Invalidate();

protected:
    virtual void Apply() = 0;

    void OnEnable() override { Invalidate(); }
    void OnResize() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }

private:
    bool isQueued = false;
};

} // namespace zelkor
