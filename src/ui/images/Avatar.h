#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zelkor {

/// Brings an avatar's picture into the cache, and shows nothing itself.
class Avatar : public Component {
public:
    void SetAvatar(std::string name);

    std::string avatarName;
};

} // namespace zelkor
