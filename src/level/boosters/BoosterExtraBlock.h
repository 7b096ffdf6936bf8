#pragma once

#include "level/boosters/BoosterButton.h"

namespace zelkor {

/// Opens the warehouse, which keeps one piece for later.
class BoosterExtraBlock : public BoosterButton {
public:
    std::string GetItemName() const override;
    std::string_view GetOpenEventName() const override { return "openWarehouse"; }
    bool IsInUse() const override;

private:
    void OnStart() override;
    bool ApplyBooster() override;
    bool& ShownFlag() const override;
};

} // namespace zelkor
