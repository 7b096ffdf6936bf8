#pragma once

#include "app/profile/ProfileModule.h"
#include "core/signals/Signal.h"
#include "scheme/profile/ProfileSettingsData.h"

namespace zelkor {

/// The player's switches and identity, and the timing of the remove-ads promotion.
class ProfileSettings : public ProfileModule<ProfileSettingsData> {
public:
    std::string GetModuleName() const override { return "settings"; }

    /// The stored language. One that is missing or not on offer is first replaced by the default.
    std::string GetLanguage();
    /// The language on offer that suits the device.
    std::string SelectDefaultLanguage() const;

    void ToggleDebug();
    void ToggleAds();
    void ToggleInstantReward();
    void RemoveAds();

    /// Starts a promotion when one is due, and says whether it did. All three go by the calendar's clock.
    bool CheckAndStartAdPromo();
    bool IsAdsPromoActive() const;
    DateTime GetEndAdsPromo() const;

    void SetNameAndAvatar(std::string name, std::string avatar);
    void SetAvatar(std::string avatar);
    void SetCountry(std::string country);
    void SetPushToken(const std::string& token);

    /// In the order of the language screen. "br" is Brazilian Portuguese.
    static inline const std::vector<std::string> availableLangs = {"en", "ru", "br", "jp", "ko", "de",
                                                                   "fr", "es", "in", "it", "pl"};

    Signal<> onToggleDebug;
    Signal<> onAvatarChanged;
    /// Ads were switched off or on, or a promotion has started.
    Signal<> onAdsChanged;
};

} // namespace zelkor
