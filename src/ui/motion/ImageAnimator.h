#pragma once

#include <vector>

#include "engine/base/Handler.h"
#include "engine/scene/Component.h"

namespace zelkor {

class Image;
struct Sprite;

/// Shows sprites one after another on an image, each at its own size.
class ImageAnimator : public Component {
public:
    /// From the first sprite.
    void Play();

    Image* image = nullptr;
    std::vector<const Sprite*> sprites;
    /// In seconds.
    float stepTime = 0.2f;
    bool loop = false;
    bool isPlaying = false;
    /// Runs when the last sprite has had its time, unless it loops.
    Handler<> completeHandler;

private:
    void OnFrame() override;
    void ShowSprite(size_t index);

    size_t currentImage = 0;
    float timeElapsed = 0;
};

} // namespace zelkor
