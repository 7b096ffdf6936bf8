#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Deployment.h"
#include "host/system/MemoryPreferences.h"

/// The JSON form of the host's two files, prefs.json and deployment.json.
namespace zelkor {

/// What one prefs.json holds, entry by entry.
struct StoredPreferences {
    PreferenceValues values;
    /// Why each entry that is not in `values` was passed over, naming its key.
    std::vector<std::string> passedOver;
};

/// Nothing unless the whole text is one well-formed object. Only texts and integers are taken, and of a key written
/// more than once the last writing of one counts, as other readers of JSON would have it where all are.
std::optional<StoredPreferences> ParsePreferences(std::string_view text);
std::string FormatPreferences(const PreferenceValues& values);

/// The members that the file has replace those of the deployment. A file that is absent or does not read is an error
/// that says why.
void ReadDeployment(const std::filesystem::path& file, Deployment& deployment);

} // namespace zelkor
