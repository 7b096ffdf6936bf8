#include "meta/avatars/HeldPicture.h"

#include "app/Cfg.h"
#include "engine/graphics/RawImage.h"
#include "scheme/config/features/AvatarsData.h"
#include "ui/images/ImageCache.h"

namespace zelkor {

void HeldPicture::Release()
{
    if (!fileName.empty())
        ImageCache::Release(std::exchange(fileName, {}), ImageCache::kAvatarsFolder);
}

void HeldPicture::Show(const std::string& wanted, RawImage& image)
{
    Release();
    fileName = wanted;
    const auto whenLoaded = [this, wanted, &image](const std::shared_ptr<Texture>& texture) {
        // A slow download must not cover a picture that was asked for later.
        if (fileName == wanted)
            image.SetTexture(texture);
    };
    ImageCache::Get(wanted, ImageCache::kAvatarsFolder, Cfg::avatars->remoteFolder.OrEmpty(), {&image, whenLoaded});
}

} // namespace zelkor
