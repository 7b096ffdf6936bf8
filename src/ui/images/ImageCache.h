#pragma once

#include <map>
#include <string_view>

#include "ui/images/ImageLoader.h"

namespace zelkor {

/// The avatars and puzzle pictures that are fetched by file name, shared among all the views that show them. Each Get
/// is matched by a Release, and what nobody holds stays until ClearUnusedImages.
class ImageCache {
public:
    /// Folders of the data folder, for the disk copies.
    static constexpr const char* kAvatarsFolder = "/avatars/";
    static constexpr const char* kPuzzlesFolder = "/puzzles/";

    /// A handler may run before this returns, or long after: a view that has moved on to another picture by then must
    /// check. After a failure the next Get tries again.
    static void Get(const std::string& fileName, const std::string& cachedFolder, const std::string& remoteFolder,
                    const ImageHandler& onSuccess, const ImageFailureHandler& onFailure = {});
    static void Release(const std::string& fileName, const std::string& cachedFolder);

    /// In one folder, or in all.
    static void ClearUnusedImages(std::string_view cachedFolder = {});
    /// Drops every picture, held or not, and what is on its way.
    static void Clear();
    /// Drops a loader that has failed.
    static void Fail(ImageLoader& loader);

private:
    static inline std::map<std::string, std::shared_ptr<ImageLoader>> loaders;
};

} // namespace zelkor
