/*
 * Binds the advertising rules to their JSON keys, with one table for each nested record and one
 * for the document that holds them.
 */
#include "scheme/config/AdsConfigData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

// The quoted keys are the document's format and the member pointers are the code's side: a member
// can be renamed freely, but a changed key no longer matches existing documents.
const RecordFormatter<AdsConfigData::IterstitalConfigData> AdsConfigData::IterstitalConfigData::kFormatter = {
    {"minLevel", &IterstitalConfigData::minLevel},         {"leaveLevel", &IterstitalConfigData::leaveLevel},
    {"leaveSeconds", &IterstitalConfigData::leaveSeconds}, {"pauseDelay", &IterstitalConfigData::pauseDelay},
    {"pauseLevel", &IterstitalConfigData::pauseLevel},     {"pauseSeconds", &IterstitalConfigData::pauseSeconds},
};

const RecordFormatter<AdsConfigData::RewardConfigData> AdsConfigData::RewardConfigData::kFormatter = {
    {"minReviveLevel", &RewardConfigData::minReviveLevel},
};

const RecordFormatter<AdsConfigData::AdsPromoData> AdsConfigData::AdsPromoData::kFormatter = {
    {"minLevel", &AdsPromoData::minLevel},
    {"timeoutDays", &AdsPromoData::timeoutDays},
    {"durationHours", &AdsPromoData::durationHours},
};

// `version` is not declared in this struct but inherited from VersionedConfig, and still needs its
// own entry here.
const RecordFormatter<AdsConfigData> AdsConfigData::kFormatter = {
    {"removeAdLevel", &AdsConfigData::removeAdLevel},
    {"interstitial", &AdsConfigData::interstitial},
    {"reward", &AdsConfigData::reward},
    {"adsPromo", &AdsConfigData::adsPromo},
    {"removeAdTip", &AdsConfigData::removeAdTip},
    {"version", &AdsConfigData::version},
};

} // namespace zelkor
