/*
 * Turns its node every frame, or on a timer takes a step that turns it or changes the sprite.
 */
#include "ui/motion/LoadingWheel.h"

#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace zelkor {

void LoadingWheel::OnFrame()
{
    // Tested first, so with no step time the node turns even if an image is set.
    if (stepTime <= 0) {
        Turn(Scene::DeltaTime() * rotationAngle);
        return;
    }

    timeElapsed += Scene::DeltaTime();
    if (timeElapsed > stepTime)
        Step();
}

void LoadingWheel::Step()
{
    timeElapsed = 0;
    if (!image) {
        Turn(rotationAngle);
        return;
    }

    // Counts up before showing, so the first step shows the second sprite, if there is one.
    if (++currentImage >= sprites.size())
        currentImage = 0;
    image->SetSprite(sprites.at(currentImage)).SetNativeSize();
}

void LoadingWheel::Turn(float degrees)
{
    currentAngle += degrees;
    GetNode().SetRotation(currentAngle);
}

} // namespace zelkor
