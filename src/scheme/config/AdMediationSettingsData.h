#pragma once

#include <span>

#include "core/json/Record.h"

namespace zelkor {

enum class PlacementType { Banner, Interstitial, Rewarded };

enum class PlacementPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

std::span<const std::string_view> JsonNames(PlacementType);
std::span<const std::string_view> JsonNames(PlacementPosition);

/// A place for advertisements, which the game asks for by name.
struct AdPlacementData {
    /// The id for this platform, when there is one.
    std::optional<std::string> TryGetAdUnitId() const;

    /// The bottom centre when `position` is none of the nine.
    PlacementPosition GetBannerPosition() const;

    NullableText name;
    PlacementType type = PlacementType::Banner;
    PlacementPosition position = PlacementPosition::TopLeft;
    /// By platform name.
    NullableMap<std::string> adUnitIds = kEmpty;

    static const RecordFormatter<AdPlacementData> kFormatter;
};

/// What ad mediation is started with. It ships with the build and has no remote copy.
struct AdMediationSettingsData {
    /// The ids of all placements that have one for this platform, in order, repeats included.
    std::vector<std::string> GetAdUnits() const;

    NullableText sdkKey;
    NullableList<AdPlacementData> placements = kEmpty;

    static const RecordFormatter<AdMediationSettingsData> kFormatter;
};

} // namespace zelkor
