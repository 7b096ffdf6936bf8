#pragma once

#include "engine/scene/Appearance.h"
#include "engine/scene/Component.h"

namespace zelkor {

/// Fades or greys out its whole subtree, and can make the pointer pass through it.
class AlphaGroup : public Component {
public:
    float alpha = 1;
    float grey = 0;
    bool takesPointer = true;

    void Affect(Appearance& appearance) const override
    {
        appearance.alpha *= Clamp01(alpha);
        appearance.grey = std::max(appearance.grey, grey);
        appearance.takesPointer &= takesPointer;
    }
};

} // namespace zelkor
