/*
 * Advances through a list of sprites on a frame timer, then either wraps round or stops and
 * reports completion.
 */
#include "ui/motion/ImageAnimator.h"

#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"

namespace zelkor {

void ImageAnimator::Play()
{
    ShowSprite(0);
    timeElapsed = 0;
    isPlaying = true;
}

void ImageAnimator::OnFrame()
{
    if (!isPlaying)
        return;
    timeElapsed += Scene::DeltaTime();
    if (timeElapsed < stepTime)
        return;

    // Time beyond the step is dropped, so a frame of 0.5 s with a step of 0.2 still advances one
    // sprite.
    timeElapsed = 0;
    if (currentImage + 1 < sprites.size()) {
        ShowSprite(currentImage + 1);
    } else if (loop) {
        ShowSprite(0);
    } else {
        // Cleared before the handler runs, so the handler may call Play again.
        isPlaying = false;
        completeHandler();
    }
}

void ImageAnimator::ShowSprite(size_t index)
{
    image->SetSprite(sprites.at(index)).SetNativeSize();
    currentImage = index;
}

} // namespace zelkor
