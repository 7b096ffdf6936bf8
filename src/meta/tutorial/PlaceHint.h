#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zelkor {

/// The tutorial's ghost piece, which flies from the tray to the one place that accepts it.
// TODO: build the ghost and fly it.
class PlaceHint : public Component {
public:
    void Init(int /*col*/, int /*row*/, const std::string& /*blockName*/, const std::string& /*color*/) {}
    void SetVisible(bool /*value*/) {}
    void Clear() {}
};

} // namespace zelkor
