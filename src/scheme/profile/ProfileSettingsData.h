#pragma once

#include <cstddef>

#include "core/json/Record.h"
#include "engine/time/DateTime.h"

namespace zelkor {

/// The saved state "settings": the player's choices and identity. Making one draws a player id from the Device.
struct ProfileSettingsData {
    /// In letters: what the profile's editor takes.
    static constexpr std::size_t kLongestNickname = 16;

    bool sound = true;
    bool music = true;
    bool haptics = true;
    /// In lower case; null or empty until it has been looked up.
    NullableText country;
    NullableText language;
    bool debug = false;
    bool adsDisabled = false;
    /// In calendar time.
    DateTime adsPromoStarted;
    bool notificationsRequested = false;
    NullableText pushToken;
    NullableText nickname = "Player";
    NullableText avatar = "default";
    bool logEnabled = false;
    NullableText playerId = NewPlayerId();
    /// For debugging: a rewarded advertisement completes without showing.
    bool instantReward = false;

    static const RecordFormatter<ProfileSettingsData> kFormatter;

private:
    static std::string NewPlayerId();
};

} // namespace zelkor
