#pragma once

#include "engine/scene/Appearance.h"
#include "engine/scene/Component.h"

namespace zelkor {

/// Lifts its subtree out of the order of the tree, for drawing and for the pointer alike. The order is added to that
/// of the canvas around it, so a piece that is raised within its screen still lies under the next screen.
class Canvas : public Component {
public:
    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    int sortOrder;
    /// Ignores the canvases around it.
    bool isAbsolute = false;

    void Affect(Appearance& appearance) const override
    {
        appearance.sortOrder = sortOrder + (isAbsolute ? 0 : appearance.sortOrder);
    }
};

} // namespace zelkor
