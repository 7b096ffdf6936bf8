#pragma once

#include "app/profile/ProfileModule.h"
#include "core/signals/Signal.h"
#include "scheme/profile/ProfilePaymentsData.h"

namespace zelkor {

/// The history of the bank packs that the player has taken.
class ProfilePayments : public ProfileModule<ProfilePaymentsData> {
public:
    std::string GetModuleName() const override { return "payments"; }

    void AddPurchase(const std::string& packId);
    bool WasBoughtAtLeastOnce(std::string_view packId) const;
    /// Whether any of them was.
    bool WasBoughtAtLeastOnce(const std::vector<std::string>& packIds) const;

    Signal<std::string> onPackBought;
};

} // namespace zelkor
