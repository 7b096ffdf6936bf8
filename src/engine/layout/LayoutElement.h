#pragma once

#include "engine/base/Math.h"

namespace zelkor {

class Node;

/// A component that knows how large its node would like to be: a label, a row, a grid.
class LayoutElement {
public:
    virtual ~LayoutElement() = default;

    /// The height is the one wanted at the node's present width.
    virtual Vec2 PreferredSize() const = 0;

protected:
    /// To be called whenever PreferredSize would now answer otherwise.
    static void PreferredSizeChanged(Node& node);
};

} // namespace zelkor
