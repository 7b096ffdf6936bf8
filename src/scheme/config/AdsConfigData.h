#pragma once

#include "core/json/VersionedConfig.h"

namespace zelkor {

/// The document "ads": when advertisements may show, and when their removal is offered. Levels are adventure levels.
struct AdsConfigData : VersionedConfig {
    struct IterstitalConfigData {
        int minLevel = 7;
        /// On leaving a level: from which level on, and how long it must have been open.
        int leaveLevel = 20;
        int leaveSeconds = 60;
        /// In every context: the seconds since the game started and since the last advertisement.
        int pauseDelay = 60;
        /// On coming back to the game: from which level on, and how long the player must have been away.
        int pauseLevel = 12;
        int pauseSeconds = 60;

        static const RecordFormatter<IterstitalConfigData> kFormatter;
    };

    struct RewardConfigData {
        int minReviveLevel = 6;

        static const RecordFormatter<RewardConfigData> kFormatter;
    };

    /// The promotion of the remove-ads pack.
    struct AdsPromoData {
        int minLevel = 32;
        /// From the start of one promotion to the earliest start of the next.
        int timeoutDays = 6;
        int durationHours = 24;

        static const RecordFormatter<AdsPromoData> kFormatter;
    };

    int removeAdLevel = 7;
    Nullable<IterstitalConfigData> interstitial = IterstitalConfigData{};
    Nullable<RewardConfigData> reward = RewardConfigData{};
    Nullable<AdsPromoData> adsPromo = AdsPromoData{};
    /// The levels at which the remove-ads offer opens by itself.
    NullableList<int> removeAdTip = kEmpty;

    static const RecordFormatter<AdsConfigData> kFormatter;
};

} // namespace zelkor
