#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "meta/avatars/HeldPicture.h"

namespace zelkor {

class Label;

/// Shows the player's avatar and nickname, and follows their changes.
class MyAvatar : public Component {
public:
    RawImage* image = nullptr;
    /// Optional.
    Label* label = nullptr;
    std::string avatarName;

private:
    void OnCreate() override;
    void OnDestroy() override { picture.Release(); }

    void Refresh();

    HeldPicture picture;
};

} // namespace zelkor
