/*
 * Keeps the list of flags that are on, and moves it between the asset, a configured list and the
 * preferences. Single changes and Load end in the one-name Add and Remove, where the protection
 * and the check for duplicates sit; LoadDebugFlags writes the list directly and so passes both by.
 */
#include "app/config/FlagsData.h"

#include <algorithm>

#include "core/json/JsonUtils.h"
#include "engine/base/Error.h"
#include "engine/io/Preferences.h"

namespace zelkor {

const RecordFormatter<FlagItemSettings> FlagItemSettings::kFormatter = {
    {"name", &FlagItemSettings::name},
    {"isSet", &FlagItemSettings::isSet},
};

const RecordFormatter<FlagsSettings> FlagsSettings::kFormatter = {
    {"flags", &FlagsSettings::flags},
    {"protectFromChanges", &FlagsSettings::protectFromChanges},
    {"className", &FlagsSettings::className},
    {"folderPath", &FlagsSettings::folderPath},
    {"generatedNamespace", &FlagsSettings::generatedNamespace},
};

// The path parameter is already moved from when the settings load, so they read the member. That
// works because resourcePath is declared before settings.
FlagsData::FlagsData(std::string path)
    : resourcePath(std::move(path)), settings(*JsonUtils::LoadResource<FlagsSettings>(resourcePath))
{
    for (const FlagItemSettings& flag : settings.flags.OrEmpty()) {
        if (flag.isSet)
            Add(*flag.name);
    }
    // Set only after the loop: Add refuses every name while the protection is on, and a protected
    // asset would start with no flags.
    protectFromChanges = settings.protectFromChanges;
}

bool FlagsData::HasFlag(std::string_view flagName) const
{
    return std::ranges::find(flags, flagName) != flags.end();
}

std::vector<std::string> FlagsData::GetAvailableFlags() const
{
    std::vector<std::string> names;
    for (const FlagItemSettings& flag : settings.flags.OrEmpty())
        names.push_back(*flag.name);
    return names;
}

void FlagsData::Add(std::string_view flagName)
{
    // A name is held once at most here, which is why Remove can erase a single match.
    if (!protectFromChanges && !HasFlag(flagName))
        flags.emplace_back(flagName);
}

void FlagsData::Add(const std::vector<std::string>& flagNames)
{
    for (const std::string& name : flagNames)
        Add(name);
}

void FlagsData::Remove(std::string_view flagName)
{
    if (!protectFromChanges && HasFlag(flagName))
        flags.erase(std::ranges::find(flags, flagName));
}

void FlagsData::Remove(const std::vector<std::string>& flagNames)
{
    for (const std::string& name : flagNames)
        Remove(name);
}

void FlagsData::Set(std::string_view flagName, bool value)
{
    if (value)
        Add(flagName);
    else
        Remove(flagName);
}

void FlagsData::Toggle(std::string_view flagName)
{
    Set(flagName, !HasFlag(flagName));
}

void FlagsData::Load(const NullableList<std::string>& newFlags)
{
    // Checked before the clear, since Add would then refuse to fill the emptied list again.
    if (protectFromChanges)
        return;
    flags.clear();
    Add(newFlags.OrEmpty());
}

void FlagsData::LoadDebugFlags()
{
    // A damaged copy is logged and passed over: only the console can delete it, so the game has to get that far.
    Guarded([this] {
        // With no stored copy the flags stay as the earlier layers left them; a stored empty list
        // turns them all off.
        if (auto stored = JsonUtils::LoadPref<std::vector<std::string>>(resourcePath))
            flags = std::move(*stored);
    });
}

void FlagsData::SaveState() const
{
    JsonUtils::SavePref(resourcePath, flags);
}

void FlagsData::ClearState() const
{
    // The flags in memory stay as they are.
    Preferences::Get().DeleteKey(resourcePath);
}

} // namespace zelkor
