#pragma once

#include "core/signals/Signal.h"
#include "core/values/OrderedMap.h"
#include "services/ads/AdFormatController.h"

namespace zelkor {

struct AdMediationSettingsData;
enum class PlacementType;

/// The base of the interstitial and the rewarded controller. It keeps every unit loading, loaded, or waiting for its
/// next try; the wait doubles with each failure, up to 32 seconds.
class FullScreenAdController : public AdFormatController {
public:
    /// `adUnitId` is left empty when there is no such placement.
    bool IsReady(const std::string& name, std::string& adUnitId) const;

    std::string GetPlacementName(const std::string& adUnitId) const override;

    /// Forgets the units and the listeners, as before the network was ready.
    void Forget()
    {
        availableUnits.clear();
        onShown.RemoveAll();
    }

    Signal<> onShown;

protected:
    using AdFormatController::AdFormatController;

    /// `noun` names the format in the log.
    void CreateUnits(const AdMediationSettingsData& settings, PlacementType type, std::string_view noun);
    void Load(const std::string& adUnitId) const;
    void ResetAttempts(const std::string& adUnitId);
    void RetryLater(const std::string& adUnitId);

private:
    struct UnitData {
        std::string adUnitId;
        /// Failed loads since the last success.
        int loadingAttempt = 0;
    };

    UnitData* FindUnit(const std::string& adUnitId);

    /// By placement name.
    TextMap<UnitData> availableUnits;
};

} // namespace zelkor
