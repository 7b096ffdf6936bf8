#pragma once

#include "level/boosters/BoosterButton.h"

namespace zelkor {

/// Strikes up to three taken squares.
class BoosterLightning : public BoosterButton {
public:
    std::string GetItemName() const override;
    std::string_view GetOpenEventName() const override { return "openLightning"; }

private:
    bool ApplyBooster() override;
    bool& ShownFlag() const override;
};

} // namespace zelkor
