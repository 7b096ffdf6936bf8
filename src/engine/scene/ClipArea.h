#pragma once

#include "engine/scene/Node.h"

namespace zelkor {

/// Nothing of its subtree is drawn or hit outside the upright rectangle around its node.
class ClipArea : public Component {
public:
    void Affect(Appearance& appearance) const override
    {
        const Rect own = appearance.toWorld.Bounds(GetNode().LocalRect());
        appearance.clip = appearance.clip ? appearance.clip->Intersection(own) : own;
    }
};

} // namespace zelkor
