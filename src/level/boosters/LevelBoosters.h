#pragma once

#include "engine/scene/Component.h"
#include "level/boosters/BoosterExtraBlock.h"
#include "level/boosters/BoosterLightning.h"
#include "level/boosters/BoosterRotateBlocks.h"

namespace zelkor {

class AlphaGroup;

/// The bar of booster buttons on the level screen. It stays hidden through the first levels of the adventure.
class LevelBoosters : public Component {
public:
    /// Presents the boosters that are new to the player, one window after the other.
    void ShowBoostersWindows();
    /// Presents them by their speech bubbles instead.
    void AnimateBoosters();

    BoosterLightning* lightning = nullptr;
    BoosterExtraBlock* extraBlock = nullptr;
    BoosterRotateBlocks* rotateBlocks = nullptr;
    /// Keeps the pointer from the buttons while a booster is presented.
    AlphaGroup* raycaster = nullptr;

private:
    void OnCreate() override;
};

} // namespace zelkor
