/*
 * Binds the ad placements to their JSON keys and names, and picks out what applies to the running
 * platform. A placement without an id for it is passed over, not treated as an error.
 */
#include "scheme/config/AdMediationSettingsData.h"

#include "core/json/RecordFormatter.h"
#include "core/utils/PlatformUtils.h"

namespace zelkor {

const RecordFormatter<AdPlacementData> AdPlacementData::kFormatter = {
    {"name", &AdPlacementData::name},
    {"type", &AdPlacementData::type},
    {"position", &AdPlacementData::position},
    {"adUnitIds", &AdPlacementData::adUnitIds},
};

const RecordFormatter<AdMediationSettingsData> AdMediationSettingsData::kFormatter = {
    {"sdkKey", &AdMediationSettingsData::sdkKey},
    {"placements", &AdMediationSettingsData::placements},
};

std::span<const std::string_view> JsonNames(PlacementType)
{
    // In the order of the enum's values; a value added there needs its name at the same place
    // here. Static, because the returned span only refers to the array.
    static constexpr std::string_view kNames[] = {"Banner", "Interstitial", "Rewarded"};
    return kNames;
}

std::span<const std::string_view> JsonNames(PlacementPosition)
{
    static constexpr std::string_view kNames[] = {
        "TopLeft",     "TopCenter",  "TopRight",     "Centered",    "CenterLeft",
        "CenterRight", "BottomLeft", "BottomCenter", "BottomRight",
    };
    return kNames;
}

std::optional<std::string> AdPlacementData::TryGetAdUnitId() const
{
    if (const std::string* id = adUnitIds.OrEmpty().Find(PlatformUtils::GetName()))
        return *id;
    return std::nullopt;
}

PlacementPosition AdPlacementData::GetBannerPosition() const
{
    // Relies on TopLeft being the first value and BottomRight the last. CenterLeft, the fifth, is
    // kept, while a number such as 9 or -1 becomes BottomCenter.
    const bool isKnown = position >= PlacementPosition::TopLeft && position <= PlacementPosition::BottomRight;
    return isKnown ? position : PlacementPosition::BottomCenter;
}

std::vector<std::string> AdMediationSettingsData::GetAdUnits() const
{
    std::vector<std::string> ids;
    for (const AdPlacementData& placement : placements.OrEmpty()) {
        if (const auto id = placement.TryGetAdUnitId())
            ids.push_back(*id);
    }
    return ids;
}

} // namespace zelkor
