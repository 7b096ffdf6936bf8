/*
 * Pairs keys with members for the main document and its nested records. Five lists share the table
 * of EmitterSettingsData, four in the main document and one inside a dynamic complexity rule, so a
 * change to its keys reaches all of them.
 */
#include "scheme/config/MainConfigData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

// With steps at 0, 40 and 80, a measure of 55 reaches the first two, so the step at 40 names the
// emitter.
const RecordFormatter<EmitterSettingsData> EmitterSettingsData::kFormatter = {
    {"value", &EmitterSettingsData::value},
    {"emitter", &EmitterSettingsData::emitter},
};

// "perimiter" carries seven numbers in a single list, four factors and three thresholds, so the
// order of its entries matters.
const RecordFormatter<EmitterCoefData> EmitterCoefData::kFormatter = {
    {"luck", &EmitterCoefData::luck},           {"goodTurn", &EmitterCoefData::goodTurn},
    {"noPlace", &EmitterCoefData::noPlace},     {"onePlace", &EmitterCoefData::onePlace},
    {"perimiter", &EmitterCoefData::perimiter},
};

// A rule with win 3 and lose 0 looks only at wins, since the 0 switches the other condition off.
const RecordFormatter<DynamicComplexityRuleData> DynamicComplexityRuleData::kFormatter = {
    {"name", &DynamicComplexityRuleData::name},
    {"win", &DynamicComplexityRuleData::win},
    {"lose", &DynamicComplexityRuleData::lose},
    {"emitters", &DynamicComplexityRuleData::emitters},
};

const RecordFormatter<DynamicComplexityData> DynamicComplexityData::kFormatter = {
    {"minLevel", &DynamicComplexityData::minLevel},
    {"rules", &DynamicComplexityData::rules},
};

const RecordFormatter<MainConfigData> MainConfigData::kFormatter = {
    {"classicScoreTable", &MainConfigData::classicScoreTable},
    {"adventureScoreTable", &MainConfigData::adventureScoreTable},
    {"dynamicComplexity", &MainConfigData::dynamicComplexity},
    {"adventureEmitters", &MainConfigData::adventureEmitters},
    {"reviveEmitters", &MainConfigData::reviveEmitters},
    {"timeEmitters", &MainConfigData::timeEmitters},
    {"classicEmitters", &MainConfigData::classicEmitters},
    {"coefs", &MainConfigData::coefs},
    {"reviveTime", &MainConfigData::reviveTime},
    {"levelsCount", &MainConfigData::levelsCount},
    {"repeatStart", &MainConfigData::repeatStart},
    {"rateUsLevel", &MainConfigData::rateUsLevel},
    {"inviteLink", &MainConfigData::inviteLink},
    {"defaultAvatars", &MainConfigData::defaultAvatars},
    {"embedCovers", &MainConfigData::embedCovers},
    {"version", &MainConfigData::version},
};

} // namespace zelkor
