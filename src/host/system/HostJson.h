#pragma once

#include <filesystem>

#include "engine/platform/Deployment.h"
#include "host/system/MemoryPreferences.h"

/// The JSON form of the host's two files, prefs.json and deployment.json.
namespace zelkor {

/// Nothing unless the whole text is one object of texts and integers.
std::optional<PreferenceValues> ParsePreferences(std::string_view text);
std::string FormatPreferences(const PreferenceValues& values);

/// The members that the file has replace those of the deployment. A file that does not read is an error.
void ReadDeployment(const std::filesystem::path& file, Deployment& deployment);

} // namespace zelkor
