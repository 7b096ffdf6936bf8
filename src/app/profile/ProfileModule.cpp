#include "app/profile/ProfileModule.h"

#include <cctype>

#include "app/profile/RecordRepairs.h"
#include "core/json/JsonUtils.h"
#include "core/time/DelayedCall.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Folder.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Device.h"
#include "engine/time/Clock.h"
#include "scheme/profile/AchievementsProgressData.h"
#include "scheme/profile/AdventureProgressData.h"
#include "scheme/profile/ClassicProgressData.h"
#include "scheme/profile/ProfileEventsData.h"
#include "scheme/profile/ProfileItemsData.h"
#include "scheme/profile/ProfilePaymentsData.h"
#include "scheme/profile/ProfileSettingsData.h"
#include "scheme/profile/ProfileStatsData.h"
#include "scheme/profile/ProfileTestsData.h"
#include "scheme/profile/TutorialData.h"
#include "scheme/profile/features/ProfileAvatarsData.h"
#include "scheme/profile/features/ProfilePiggyData.h"
#include "scheme/profile/features/ProfileStarfallData.h"
#include "scheme/profile/features/ProfileWheelData.h"
#include "scheme/profile/features/PuzzleProgressData.h"

namespace zelkor {

void ProfileModuleBase::LoadLocal()
{
    try {
        if (ReadStored()) {
            Preferences::Get().Vouch(GetModuleName());
            return;
        }
    } catch (const Error& error) {
        KeepDamagedText();
        if (ReadBackup(error.what()))
            return;
    }
    ResetToDefaults();
    SetDirty();
}

bool ProfileModuleBase::ReadBackup(std::string_view damage)
{
    try {
        if (Preferences::Get().RestoreBackup(GetModuleName()) && ReadStored()) {
            Log::Error("The saved {} cannot be read, and its backup is used: {}", GetModuleName(), damage);
            return true;
        }
    } catch (const Error&) {
        // The backup is no better, and the module starts afresh as if there were none. Its text is kept all the same.
        KeepDamagedText(".bak");
    }
    Log::Error("The saved {} cannot be read, and starts afresh: {}", GetModuleName(), damage);
    return false;
}

namespace {

/// Whether a file of the data folder's own holds the record's text already. A run cut short while it kept a text of
/// the record, this one or an earlier, left a draft that only the game names so, and that goes on the way.
bool IsKeptAlready(const std::string& key, std::string_view text)
{
    const auto folder = Folder::Reach(Device::Get().DataFolder(), "", false);
    const std::string prefix = fmt::format("damaged-{}-", key);
    bool isKept = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(prefix))
            continue;
        if (name.ends_with(".txt.tmp"))
            folder.Remove(name);
        else if (name.ends_with(".txt"))
            isKept |= folder.Read(name) == text;
    }
    return isKept;
}

} // namespace

void ProfileModuleBase::KeepDamagedText(std::string_view source) const
{
    const Preferences& preferences = Preferences::Get();
    const std::string key = GetModuleName();
    const auto number = preferences.GetInt(key);
    const std::string text = number ? std::to_string(*number) : preferences.GetString(key).value_or("");
    const std::string name = fmt::format("damaged-{}-{}{}", key, Clock::UtcNow().UnixMilliseconds(), source);
    try {
        if (IsKeptAlready(key, text))
            return;
        files::Replace(Device::Get().DataFolder() / (name + ".txt"), text);
    } catch (const std::exception&) {
        // Here it reaches the disk with the very flush that overwrites the module's own entry.
        LogCurrentException();
        Preferences::Get().SetString(name, text);
    }
}

void ProfileModuleBase::SetDirty()
{
    isDirty = true;
    DelayedCall::Remove(this, &ProfileModuleBase::SaveIfDirty);
    DelayedCall::Once(this, &ProfileModuleBase::SaveIfDirty);
}

void ProfileModuleBase::SaveLocal()
{
    Preferences::Get().SetString(GetModuleName(), GetJson());
    isDirty = false;
}

void ProfileModuleBase::SaveIfDirty()
{
    if (isDirty)
        SaveLocal();
}

template <class T>
std::string ProfileModule<T>::GetJson() const
{
    return JsonUtils::GetJsonString(*data);
}

void ProfileModuleBase::RequireARecord() const
{
    const auto text = Preferences::Get().GetString(GetModuleName());
    if (!text)
        return;
    std::string bare = *text;
    std::erase_if(bare, [](unsigned char letter) { return std::isspace(letter); });
    if (bare == "null" || bare == "{}")
        throw Error("It holds no record but {}", bare);
}

template <class T>
bool ProfileModule<T>::ReadStored()
{
    RequireARecord();
    data = JsonUtils::LoadPref<T>(GetModuleName());
    if constexpr (requires { Repair(*data); }) {
        if (data)
            Repair(*data);
    }
    return !data.IsNull();
}

template <class T>
void ProfileModule<T>::ResetToDefaults()
{
    data = T{};
}

// Made here, so that those who use a module need not compile the JSON reader and writer.
template class ProfileModule<AchievementsProgressData>;
template class ProfileModule<AdventureProgressData>;
template class ProfileModule<ClassicProgressData>;
template class ProfileModule<ProfileAvatarsData>;
template class ProfileModule<ProfileEventsData>;
template class ProfileModule<ProfileItemsData>;
template class ProfileModule<ProfilePaymentsData>;
template class ProfileModule<ProfilePiggyData>;
template class ProfileModule<ProfileSettingsData>;
template class ProfileModule<ProfileStarfallData>;
template class ProfileModule<ProfileStatsData>;
template class ProfileModule<ProfileTestsData>;
template class ProfileModule<ProfileWheelData>;
template class ProfileModule<PuzzleProgressData>;
template class ProfileModule<TutorialData>;

} // namespace zelkor
