#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/signals/Signal.h"
#include "engine/io/Folder.h"

namespace zelkor {

class Texture;
struct WebResponse;

using ImageHandler = Handler<const std::shared_ptr<Texture>&>;
using ImageFailureHandler = Handler<const std::string&>;

/// Loads one picture for the ImageCache, from its disk copy or from the network, and hands it to all who wait for it.
/// A remote folder without a URL scheme is a folder of the game's own resources, and needs no disk copy.
class ImageLoader : public Object, public std::enable_shared_from_this<ImageLoader> {
public:
    /// `redownload` passes the disk copy over.
    void Load(std::string file, std::string remote, std::string cache, bool redownload);

    /// Calls one of the handlers, at once if the load has ended.
    void AcquireImage(const ImageHandler& onSuccess, const ImageFailureHandler& onError);
    void ReleaseImage() { --usages; }
    /// Null until it has loaded.
    const std::shared_ptr<Texture>& GetImage() const { return texture; }

    /// Lets go of the picture and of those who wait.
    void Destroy();

    bool IsUsed() const { return usages > 0; }
    const std::string& CacheFolder() const { return cacheFolder; }
    std::string CachedName() const { return cacheFolder + fileName; }

private:
    /// The copy's folder in the data folder, held open so that no link planted on the way leads the copy out of it.
    Folder CachedFolder(bool makes) const;
    std::filesystem::path CachedPath() const { return std::filesystem::path(CachedName()).relative_path(); }
    std::string RemoteUrl() const { return remoteFolder + fileName; }

    std::shared_ptr<Texture> ReadDiskCopy() const;
    void WriteDiskCopy(const std::string& bytes) const;
    void LoadResource();
    void WhenDownloaded(const WebResponse& response);
    void Deliver(std::shared_ptr<Texture> picture);
    void Fail(std::string message);

    std::string remoteFolder;
    std::string cacheFolder;
    std::string fileName;
    bool isDestroyed = false;
    /// Acquisitions less releases.
    int usages = 0;
    std::shared_ptr<Texture> texture;
    std::optional<std::string> exception;
    Signal<std::shared_ptr<Texture>> onLoaded;
    Signal<std::string> onFailure;
};

} // namespace zelkor
