#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "meta/avatars/HeldPicture.h"

namespace zelkor {

enum class AvatarState { Complete = 0, Unknown = 1, Progressed = 2 };

/// Shows an avatar by its id: a built-in one from the build's sprites, any other through the picture cache.
class CollectionAvatar : public Component {
public:
    void SetData(const std::string& id);
    void SetState(AvatarState value);
    void Clear();

    /// The look of each state, packed as a colour: red says undiscovered, green is the corner radius, alpha the
    /// opacity.
    Color complete() const { return {0, borderRadius, 1, 1}; }
    Color unknown() const { return {1, borderRadius, 1, 1}; }
    Color progress() const { return {0, borderRadius, 1, 0.5f}; }

    RawImage* image = nullptr;
    /// Optional: lies over an avatar that is undiscovered.
    Node* veil = nullptr;
    /// 1 makes it a circle.
    float borderRadius = 0.4f;

    std::string avatarName;
    bool isDefault = false;
    AvatarState state = AvatarState::Complete;

private:
    void OnCreate() override { DrawState(); }
    void OnDestroy() override { Clear(); }

    void DrawState();

    HeldPicture picture;
};

} // namespace zelkor
