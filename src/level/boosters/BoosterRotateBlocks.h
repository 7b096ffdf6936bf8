#pragma once

#include "level/boosters/BoosterButton.h"

namespace zelkor {

/// Lets the pieces of the tray be turned, until the next move.
class BoosterRotateBlocks : public BoosterButton {
public:
    std::string GetItemName() const override;
    std::string_view GetOpenEventName() const override { return "openRotator"; }
    bool IsInUse() const override;

private:
    void OnStart() override;
    bool ApplyBooster() override;
    bool& ShownFlag() const override;
};

} // namespace zelkor
