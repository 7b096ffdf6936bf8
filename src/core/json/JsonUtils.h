#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/RecordFormatter.h"
#include "core/json/VersionedConfig.h"
#include "engine/base/Error.h"

namespace zelkor {

/// Turns whole texts into records and back, wherever the texts are kept: in the build, in the preferences or in remote
/// configuration. What is missing reads as null. What is malformed is an error, and nothing of it is returned.
/// Besides a record, T can be anything with a JSON form, such as `TextMap<std::string>`.
class JsonUtils {
public:
    /// `source` names the text in error messages.
    template <class T>
    static Nullable<T> FromJsonString(std::string_view text, std::string_view source = {})
    {
        JsonReader reader(text, source);
        Nullable<T> value;
        JsonFormatter<Nullable<T>>::Deserialize(reader, value);
        reader.ExpectEnd();
        return value;
    }

    template <class T>
    static std::string GetJsonString(const T& value)
    {
        JsonWriter writer;
        JsonFormatter<T>::Serialize(writer, value);
        return writer.TakeText();
    }

    /// The body of a request.
    template <class T>
    static std::string GetJsonBytes(const T& value)
    {
        return GetJsonString(value);
    }

    template <class T>
    static std::string GetJsonStringPretty(const T& value)
    {
        return Indent(GetJsonString(value));
    }

    /// The path has no ending: "Configs/blocks".
    template <class T>
    static Nullable<T> LoadResource(std::string_view path)
    {
        return FromText<T>(ResourceText(path), path);
    }

    /// Null when the folder holds no documents.
    template <class T>
    static NullableList<Nullable<T>> LoadResources(std::string_view folder)
    {
        NullableList<Nullable<T>> values;
        for (const std::string& path : ResourcePaths(folder))
            values.OrCreate().push_back(LoadResource<T>(path));
        return values;
    }

    /// Null when the key is absent. A number under the key reads no better than a broken text: it is an error.
    template <class T>
    static Nullable<T> LoadPref(const std::string& key)
    {
        return FromText<T>(PrefText(key), "the preference " + key);
    }

    /// Does not flush the preferences.
    template <class T>
    static void SavePref(const std::string& key, const T& value)
    {
        SetPrefText(key, GetJsonString(value));
    }

    template <class T>
    static Nullable<T> FromRemote(const std::string& key)
    {
        return FromText<T>(RemoteText(key), "the remote value " + key);
    }

    /// The newer of the two copies; the build's when they are equally new. A remote copy that does not read, or that
    /// `isUsable` turns down, is logged and passed over: a slip on the server must not keep the game from starting.
    /// Why it was passed over is also left in `whyRemoteUnused`, when given.
    template <std::derived_from<VersionedConfig> T>
    static Nullable<T> FromRemoteOrConfig(const std::string& key, const std::string& folder,
                                          const std::function<bool(const std::type_identity_t<T>&)>& isUsable = {},
                                          std::optional<std::string>* whyRemoteUnused = nullptr)
    {
        Nullable<T> remote = FromRemoteIfUsable<T>(key, isUsable, whyRemoteUnused);
        Nullable<T> build = LoadResource<T>(folder + "/" + key);
        if (remote && (!build || IsRemoteNewer(key, *remote, *build)))
            return remote;
        return build;
    }

    /// The remote copy, which is also stored; without one, the copy stored last.
    template <class T>
    static Nullable<T> FromRemoteOrPrefs(const std::string& key)
    {
        Nullable<T> remote = FromRemote<T>(key);
        if (!remote)
            return LoadPref<T>(key);
        SavePref(key, *remote);
        return remote;
    }

    /// One string literal in plain ASCII, for texts that are put together by hand. Null gives the empty literal.
    static std::string SerializeString(const NullableText& text);

    /// Any JSON text, laid out for people. Comments are lost.
    static std::string Indent(std::string_view json);

private:
    template <class T>
    static Nullable<T> FromText(const std::optional<std::string>& text, std::string_view source)
    {
        return text ? FromJsonString<T>(*text, source) : Nullable<T>();
    }

    template <class T>
    static Nullable<T> FromRemoteIfUsable(const std::string& key, const std::function<bool(const T&)>& isUsable,
                                          std::optional<std::string>* whyUnused)
    {
        std::string why;
        try {
            Nullable<T> remote = FromRemote<T>(key);
            if (!remote || !isUsable || isUsable(*remote))
                return remote;
            why = "it lacks something that the game needs";
        } catch (const Error& error) {
            why = error.what();
        }
        LogUnusableRemote(key, why);
        if (whyUnused)
            *whyUnused = std::move(why);
        return {};
    }

    static std::optional<std::string> ResourceText(std::string_view path);
    static std::vector<std::string> ResourcePaths(std::string_view folder);
    static std::optional<std::string> PrefText(const std::string& key);
    static void SetPrefText(const std::string& key, std::string text);
    static std::optional<std::string> RemoteText(const std::string& key);
    static void LogUnusableRemote(std::string_view key, std::string_view reason);
    static bool IsRemoteNewer(std::string_view key, const VersionedConfig& remote, const VersionedConfig& build);
};

} // namespace zelkor
