/*
 * Keeps preferences in a map in memory, where a key holds either a text or an integer. The setters
 * replace whatever the key held, type included, and the getters answer only for the type that is
 * stored. With no storage behind the map, the backup and flush calls have nothing to do.
 */
#pragma once

#include <map>
#include <variant>

#include "engine/io/Preferences.h"

namespace zelkor {

using PreferenceValues = std::map<std::string, std::variant<std::string, int>>;

/// Preferences that last as long as the object does.
class MemoryPreferences : public Preferences {
public:
    bool HasKey(const std::string& key) const override { return values.contains(key); }
    std::optional<std::string> GetString(const std::string& key) const override { return Find<std::string>(key); }
    std::optional<int> GetInt(const std::string& key) const override { return Find<int>(key); }

    void SetString(const std::string& key, std::string value) override { values[key] = std::move(value); }
    void SetInt(const std::string& key, int value) override { values[key] = value; }
    void DeleteKey(const std::string& key) override { values.erase(key); }
    std::optional<std::string> RestoreBackup(const std::string&) override { return std::nullopt; }
    void Vouch(const std::string&) override {}
    void Flush() override {}
    std::optional<std::string> FlushFailure() const override { return std::nullopt; }

protected:
    // Open to derived classes, which can fill or read the whole map at once.
    PreferenceValues values;

private:
    // An integer asked for as a text gives nothing, just as a missing key does, so HasKey can be
    // true where GetString finds nothing.
    template <class Value>
    std::optional<Value> Find(const std::string& key) const
    {
        const auto found = values.find(key);
        if (found == values.end() || !std::holds_alternative<Value>(found->second))
            return std::nullopt;
        return std::get<Value>(found->second);
    }
};

} // namespace zelkor
