/*
 * Keeps one loader for each folder and file name, so that views asking for the same picture share
 * one load. A new loader is entered in the map before it starts, because a load that fails at once
 * comes back through Fail to remove it.
 */
#include "ui/images/ImageCache.h"

namespace zelkor {

void ImageCache::Get(const std::string& fileName, const std::string& cachedFolder, const std::string& remoteFolder,
                     const ImageHandler& onSuccess, const ImageFailureHandler& onFailure)
{
    const auto [entry, isNew] = loaders.try_emplace(cachedFolder + fileName);
    if (isNew)
        entry->second = std::make_shared<ImageLoader>();

    // Held here, since a load that fails at once leaves the map.
    const std::shared_ptr<ImageLoader> loader = entry->second;
    if (isNew)
        loader->Load(fileName, remoteFolder, cachedFolder, false);
    // After such a failure the loader still holds its message, and passes it on here.
    loader->AcquireImage(onSuccess, onFailure);
}

void ImageCache::Release(const std::string& fileName, const std::string& cachedFolder)
{
    // The entry may be gone already, after a failure or Clear.
    if (const auto entry = loaders.find(cachedFolder + fileName); entry != loaders.end())
        entry->second->ReleaseImage();
}

void ImageCache::ClearUnusedImages(std::string_view cachedFolder)
{
    std::erase_if(loaders, [&](const auto& entry) {
        ImageLoader& loader = *entry.second;
        const bool isDropped = !loader.IsUsed() && (cachedFolder.empty() || loader.CacheFolder() == cachedFolder);
        if (isDropped)
            loader.Destroy();
        return isDropped;
    });
}

void ImageCache::Clear()
{
    // The map is emptied before any loader is destroyed.
    for (const auto& entry : std::exchange(loaders, {}))
        entry.second->Destroy();
}

void ImageCache::Fail(ImageLoader& loader)
{
    loader.Destroy();
    // Matched by identity rather than by key, so a newer loader under the same name stays. The
    // caller must hold the loader, as this may drop the map's reference.
    std::erase_if(loaders, [&](const auto& entry) { return entry.second.get() == &loader; });
}

} // namespace zelkor
