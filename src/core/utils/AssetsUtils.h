#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zelkor {

/// Loads the build's typed resources by path, through a cache that lasts the whole run. A resource type is a class
/// with `static const T* Find(std::string_view path)`: Sprite or Template. A texture is reached through its sprite.
class AssetsUtils {
public:
    /// Null when the build holds no such resource. That is not remembered, so the next request looks again.
    template <class T>
    static const T* TryGetAsset(std::string_view path)
    {
        static std::map<std::string, const T*, std::less<>> cache;
        if (const auto cached = cache.find(path); cached != cache.end())
            return cached->second;

        const T* asset = T::Find(path);
        if (asset)
            cache.emplace(path, asset);
        return asset;
    }

    /// A missing resource is a warning in the log, and then an error.
    template <class T>
    static const T& GetAsset(std::string_view path)
    {
        const T* asset = TryGetAsset<T>(path);
        if (!asset)
            ReportMissing(path);
        return *asset;
    }

private:
    [[noreturn]] static void ReportMissing(std::string_view path);
};

} // namespace zelkor
