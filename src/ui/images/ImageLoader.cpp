/*
 * Fetches one picture from the resources, the disk copy or the web, and ends in either Deliver or
 * Fail. The result is stored before the waiting handlers are fired, so AcquireImage can answer at
 * once from then on, and queues its handlers until then. Destroy makes a later result go
 * unreported. Deliver and Fail call shared_from_this, so a loader must be owned by a shared_ptr
 * before Load, as ImageCache sees to.
 */
#include "ui/images/ImageLoader.h"

#include "core/net/Secrets.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/io/Disk.h"
#include "engine/io/Files.h"
#include "engine/io/Folder.h"
#include "engine/io/Resources.h"
#include "engine/io/Web.h"
#include "engine/platform/Device.h"
#include "ui/images/ImageCache.h"

namespace zelkor {
namespace {

constexpr const char* kNotAvailable = "image not available";

/// Null unless the bytes decode. A texture alone only vouches for the file's first and last few, which is all
/// that a host without a decoder can check.
std::shared_ptr<Texture> CheckedPicture(std::string bytes)
{
    const auto picture = Texture::FromPicture(std::move(bytes));
    return picture && (!ImageDecoder::IsSupplied() || picture->Decode()) ? picture : nullptr;
}

} // namespace

void ImageLoader::Load(std::string file, std::string remote, std::string cache, bool redownload)
{
    fileName = std::move(file);
    remoteFolder = std::move(remote);
    cacheFolder = std::move(cache);

    // Checked before anything else, since the name becomes part of the path of the disk copy as
    // well as of the remote one.
    if (!files::StaysInside(fileName)) {
        Log::Warning("The picture name {} leads out of its folder", fileName);
        Fail(kNotAvailable);
    } else if (remoteFolder.find("://") == std::string::npos) {
        // A remote folder without a scheme is a path within the resources, and these get no disk
        // copy.
        LoadResource();
    } else if (const auto copy = redownload ? nullptr : ReadDiskCopy()) {
        // Reached only when redownload is false and the copy passes its check; otherwise the
        // picture is downloaded.
        Deliver(copy);
    } else {
        Log::Message("download {}", HideSecrets(RemoteUrl()));
        Web::Get().Send(WebRequest::Get(RemoteUrl()), {this, &ImageLoader::WhenDownloaded});
    }
}

void ImageLoader::AcquireImage(const ImageHandler& onSuccess, const ImageFailureHandler& onError)
{
    // Counted whatever the state of the load, so that a Release matches it even when the picture
    // is still on its way.
    ++usages;
    if (texture) {
        onSuccess(texture);
    } else if (exception) {
        onError(*exception);
    } else {
        // Each handler is registered for a single call, as a load has one outcome.
        if (onSuccess)
            onLoaded.Once(onSuccess);
        if (onError)
            onFailure.Once(onError);
    }
}

void ImageLoader::Destroy()
{
    // Deliver and Fail look at this flag, so a download that ends later reaches no handler and
    // sets no texture.
    isDestroyed = true;
    onLoaded.RemoveAll();
    onFailure.RemoveAll();
    texture.reset();
}

Folder ImageLoader::CachedFolder(bool makes) const
{
    // Reading passes false and writing true, so a mere look for a copy does not ask for the folder
    // to be made.
    return Folder::Reach(Device::Get().DataFolder(), CachedPath().parent_path(), makes);
}

std::shared_ptr<Texture> ImageLoader::ReadDiskCopy() const
{
    // A copy that is not a file of the folder's own is taken for none; the download then puts one in its place.
    std::optional<std::string> bytes;
    try {
        bytes = CachedFolder(false).Read(CachedPath().filename());
    } catch (const Error&) {
        return nullptr;
    }
    // No copy yet, which is the usual case before the first download and is not logged.
    if (!bytes)
        return nullptr;

    const auto path = Device::Get().DataFolder() / CachedPath();
    Log::Message("exist {}", path.string());
    const auto picture = CheckedPicture(std::move(*bytes));
    if (!picture)
        Log::Warning("The picture {} cannot be read", path.string());
    return picture;
}

void ImageLoader::WriteDiskCopy(const std::string& bytes) const
{
    try {
        // Failing to keep the copy costs only another download later, so it is logged and the
        // picture is still delivered.
        Disk::Real().Replace(CachedFolder(true), CachedPath().filename(), bytes);
    } catch (const std::exception& error) {
        Log::Warning("The picture {} is not kept: {}", CachedName(), error.what());
    }
}

void ImageLoader::LoadResource()
{
    // Load has checked the file name alone; here the folder and name are checked together.
    const auto bytes = files::StaysInside(RemoteUrl()) ? Resources::ReadFile(RemoteUrl()) : std::nullopt;
    if (const auto picture = Texture::FromPicture(bytes.value_or("")))
        Deliver(picture);
    else
        Fail(kNotAvailable);
}

void ImageLoader::WhenDownloaded(const WebResponse& response)
{
    if (!response.Succeeded()) {
        Fail(response.error);
    } else if (const auto picture = CheckedPicture(response.body)) {
        // Only bytes that passed the check are kept, so a reply that succeeds but holds no
        // picture, such as a web page, ends in Fail instead of on the disk.
        WriteDiskCopy(response.body);
        Deliver(picture);
    } else {
        Fail(kNotAvailable);
    }
}

void ImageLoader::Deliver(std::shared_ptr<Texture> picture)
{
    if (isDestroyed)
        return;
    // A handler may clear the cache.
    const auto self = shared_from_this();
    // Set before firing, so a handler that asks for the same picture again gets it at once.
    texture = picture;
    onLoaded.Fire(picture);
}

void ImageLoader::Fail(std::string message)
{
    if (isDestroyed)
        return;
    // Keeps the loader alive to the end, since a handler may clear the cache and ImageCache::Fail
    // drops the map's reference.
    const auto self = shared_from_this();
    exception = std::move(message);
    // A handler that throws must not keep the failure in the cache for good.
    Guarded([this] { onFailure.Fire(*exception); });
    // Comes after the handlers, so the next Get for this name starts a new loader.
    ImageCache::Fail(*this);
}

} // namespace zelkor
