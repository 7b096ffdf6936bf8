#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace zelkor {

class RawImage;
struct Sprite;

/// Shows a jigsaw picture by its id, built in or fetched, and holds it in the image cache meanwhile.
class PuzzleLoadedImage : public Component {
public:
    void SetCover(const std::string& id);
    void Clear();

    RawImage* image = nullptr;
    /// Shown until the picture arrives, and for good if it does not.
    const Sprite* defaultCover = nullptr;
    std::optional<std::string> puzzleName;

private:
    void OnDestroy() override { Clear(); }

    /// A built-in cover holds nothing in the cache.
    bool isCached = false;
};

} // namespace zelkor
