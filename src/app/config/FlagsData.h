#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json/Record.h"

namespace zelkor {

struct FlagItemSettings {
    NullableText name;
    bool isSet = false;

    static const RecordFormatter<FlagItemSettings> kFormatter;
};

/// The build's asset of every flag that the game knows, in display order.
struct FlagsSettings {
    NullableList<FlagItemSettings> flags = kEmpty;
    /// Locks the flags against the "flags" document and the console's toggles.
    bool protectFromChanges = false;
    /// For a tool that would write the Flags class from the asset. The game does not read them.
    NullableText className = "Flags";
    NullableText folderPath = "Scripts";
    NullableText generatedNamespace = "Game";

    static const RecordFormatter<FlagsSettings> kFormatter;
};

/// The names of the feature flags that are on. They come in three layers, each replacing the one before: the asset, the
/// "flags" document (Load) and a debug copy in the preferences (LoadDebugFlags).
class FlagsData {
public:
    /// The asset's path, which is also the preference key of the debug copy.
    explicit FlagsData(std::string resourcePath);

    bool HasFlag(std::string_view flagName) const;
    /// All the asset's names, set or not.
    std::vector<std::string> GetAvailableFlags() const;

    /// These do nothing while the flags are protected.
    void Add(std::string_view flagName);
    void Add(const std::vector<std::string>& flagNames);
    void Remove(std::string_view flagName);
    void Remove(const std::vector<std::string>& flagNames);
    void Set(std::string_view flagName, bool value);
    void Toggle(std::string_view flagName);
    /// A null list counts as empty.
    void Load(const NullableList<std::string>& newFlags);

    /// These take no notice of the protection.
    void RemoveAll() { flags.clear(); }
    void LoadDebugFlags();

    /// Write and delete the debug copy.
    void SaveState() const;
    void ClearState() const;

    bool protectFromChanges = false;

private:
    std::string resourcePath;
    FlagsSettings settings;
    std::vector<std::string> flags;
};

} // namespace zelkor
