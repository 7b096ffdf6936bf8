#include "meta/puzzles/PuzzleLoadedImage.h"

#include <algorithm>

#include "app/Cfg.h"
#include "engine/graphics/RawImage.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/PuzzlesData.h"
#include "ui/images/ImageCache.h"

namespace zelkor {

namespace {

std::string FileOf(const std::string& id)
{
    return id + ".jpg";
}

/// A remote configuration may list a cover that this build lacks, which is then fetched like any other.
const Sprite* FindBuiltInCover(const std::string& id)
{
    const bool isListed = std::ranges::count(Cfg::main->embedCovers.OrEmpty(), id) > 0;
    return isListed ? Sprite::Find("UI/Puzzle/Covers/" + id) : nullptr;
}

} // namespace

void PuzzleLoadedImage::SetCover(const std::string& id)
{
    Clear();
    if (!IsAlive())
        return;

    puzzleName = id;
    image->SetSprite(*defaultCover);
    if (const Sprite* builtIn = FindBuiltInCover(id)) {
        image->SetSprite(*builtIn);
        return;
    }

    const auto show = [this, id](const std::shared_ptr<Texture>& texture) {
        // A slow download may end after the view has moved on to another picture.
        if (puzzleName == id)
            image->SetTexture(texture);
    };
    isCached = true;
    ImageCache::Get(FileOf(id), ImageCache::kPuzzlesFolder, Cfg::puzzles->remoteFolder.OrEmpty(), {this, show});
}

void PuzzleLoadedImage::Clear()
{
    if (std::exchange(isCached, false))
        ImageCache::Release(FileOf(*puzzleName), ImageCache::kPuzzlesFolder);
    puzzleName.reset();
}

} // namespace zelkor
