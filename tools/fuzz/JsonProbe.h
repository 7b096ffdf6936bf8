#pragma once

#include <stdexcept>
#include <string_view>

#include "core/json/JsonUtils.h"
#include "scheme/config/AdMediationSettingsData.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/PuzzlesData.h"
#include "scheme/config/features/StarfallData.h"
#include "scheme/level/DownloadTestLevelsResponse.h"
#include "scheme/level/LevelReplacementData.h"
#include "scheme/profile/AdventureProgressData.h"
#include "scheme/profile/ProfileEventsData.h"
#include "scheme/profile/ProfileTestsData.h"

/// What must hold for any text at all, shared by the fuzzer and by the test that replays its corpus. Needs a Clock.
namespace zelkor::probe {

/// Whether the text reads as a T. Refusing it is fine; but what was read must be written, and read back unchanged.
template <class T>
bool ReadsAs(std::string_view text)
{
    Nullable<T> value;
    try {
        value = JsonUtils::FromJsonString<T>(text);
    } catch (const Error&) {
        return false;
    }
    const std::string written = JsonUtils::GetJsonString(value);
    if (JsonUtils::GetJsonString(JsonUtils::FromJsonString<T>(written)) != written)
        throw std::logic_error("Does not read back as it was written: " + written);
    JsonUtils::Indent(written);
    return true;
}

/// Tries types that between them hold every form of value, and returns how many took the text. Throws on a finding.
inline int TryText(std::string_view text)
{
    const std::string literal = JsonUtils::SerializeString(text);
    if (JsonUtils::SerializeString(JsonUtils::FromJsonString<std::string>(literal)) != literal)
        throw std::logic_error("Does not read back as it was escaped: " + literal);

    return ReadsAs<AdventureProgressData>(text) + ReadsAs<DownloadTestLevelsResponse>(text) +
           ReadsAs<MainConfigData>(text) + ReadsAs<AvatarsData>(text) + ReadsAs<AdMediationSettingsData>(text) +
           ReadsAs<ProfileTestsData>(text) + ReadsAs<ProfileEventsData>(text) + ReadsAs<TextMap<std::string>>(text) +
           ReadsAs<BankConfigData>(text) + ReadsAs<StarfallData>(text) + ReadsAs<PuzzlesData>(text) +
           ReadsAs<LevelReplacementData>(text);
}

} // namespace zelkor::probe
