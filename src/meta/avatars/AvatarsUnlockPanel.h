#pragma once

#include <string>

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class CollectionAvatar;

/// Presents an avatar that has just been opened, and offers it as the player's own.
class AvatarsUnlockPanel : public PanelBehaviour {
public:
    static void Show(const std::string& avatar);

    TapHandler* closeBtn = nullptr;
    TapHandler* selectBtn = nullptr;
    CollectionAvatar* avatar = nullptr;

    std::string avatarName;

private:
    void OnCreate() override;
    void OnShow(const PanelData& data) override;
    void OnTapOutside() override { WhenClose(); }

    void WhenSelect();
};

} // namespace zelkor
