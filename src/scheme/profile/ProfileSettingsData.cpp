/*
 * Ties the player's settings to their JSON keys, and makes the random id that a new settings
 * object starts with. The id is drawn for each object built with the defaults, so a returning
 * player keeps an identity only through the saved `playerId`.
 */
#include "scheme/profile/ProfileSettingsData.h"

#include "core/json/RecordFormatter.h"
#include "core/math/Uuid7.h"
#include "engine/platform/Device.h"

namespace zelkor {

const RecordFormatter<ProfileSettingsData> ProfileSettingsData::kFormatter = {
    {"sound", &ProfileSettingsData::sound},
    {"music", &ProfileSettingsData::music},
    {"haptics", &ProfileSettingsData::haptics},
    {"country", &ProfileSettingsData::country},
    {"language", &ProfileSettingsData::language},
    {"debug", &ProfileSettingsData::debug},
    {"adsDisabled", &ProfileSettingsData::adsDisabled},
    {"adsPromoStarted", &ProfileSettingsData::adsPromoStarted},
    {"notificationsRequested", &ProfileSettingsData::notificationsRequested},
    {"pushToken", &ProfileSettingsData::pushToken},
    {"nickname", &ProfileSettingsData::nickname},
    {"avatar", &ProfileSettingsData::avatar},
    {"logEnabled", &ProfileSettingsData::logEnabled},
    {"playerId", &ProfileSettingsData::playerId},
    {"instantReward", &ProfileSettingsData::instantReward},
};

// Sixteen random bytes, of which six bits are then fixed, leave 122 random bits.
std::string ProfileSettingsData::NewPlayerId()
{
    Uuid bytes{};
    Device::Get().FillRandom(bytes);
    // The version and variant bits that mark a random UUID.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    // The mask clears the top two bits and 0x80 sets them to 10, so 0xFF becomes 0xBF. In byte 6
    // above, the high half becomes 4: 0xAB turns into 0x4B.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    return FormatUuid(bytes);
}

} // namespace zelkor
