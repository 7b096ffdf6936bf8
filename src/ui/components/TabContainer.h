#pragma once

#include "engine/scene/Component.h"

namespace zelkor {

/// The content of one tab of a TabBar, told when its tab is chosen and when it is left.
class TabContainer : public Component {
public:
    virtual void Show() {}
    virtual void Hide() {}
};

} // namespace zelkor
