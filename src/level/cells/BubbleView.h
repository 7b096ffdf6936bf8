#pragma once

#include "engine/scene/Component.h"

namespace zelkor {

class ImageAnimator;

/// The bubble of one square. Its node's pivot is the square's top left corner.
class BubbleView : public Component {
public:
    /// Pops, and then unloads.
    void Break();
    void Unload();

    ImageAnimator* animator = nullptr;
};

} // namespace zelkor
