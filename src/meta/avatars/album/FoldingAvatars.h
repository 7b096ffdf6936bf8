#pragma once

#include "engine/scene/Component.h"

namespace zelkor {

class AvatarPartsList;
class TapHandler;

/// A block of the album whose avatars fold away under its heading.
class FoldingAvatars : public Component {
public:
    /// Both fold and unfold it.
    TapHandler* toggleBtn = nullptr;
    TapHandler* openBtn = nullptr;
    Node* arrow = nullptr;
    Node* avatarsContainer = nullptr;
    AvatarPartsList* list = nullptr;

    /// True while unfolded.
    bool state;

protected:
    explicit FoldingAvatars(bool startsUnfolded) : state(startsUnfolded) {}

    void DrawFold();
    void WhenToggle();

private:
    void OnCreate() override;
};

} // namespace zelkor
