#pragma once

#include "meta/avatars/album/FoldingAvatars.h"

namespace zelkor {

/// The album's block of built-in avatars, which every player has.
class AvatarStarterBundle : public FoldingAvatars {
public:
    AvatarStarterBundle() : FoldingAvatars(true) {}

    void Init();
};

} // namespace zelkor
