#include "ui/graphics/UVMover.h"

#include "engine/graphics/RawImage.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace zelkor {

void UVMover::OnCreate()
{
    image = &GetNode().Get<RawImage>();
}

void UVMover::OnFrame()
{
    const Vec2 tile = image ? image->PictureSize() * scale : Vec2(0);
    if (tile.x == 0 || tile.y == 0)
        return;

    // Measured afresh each frame, since the node's size follows the window's.
    const Vec2 patternCalc = GetNode().Size() / tile;
    patternPosition += speed * Scene::DeltaTime();
    image->SetUvRect({patternPosition, patternPosition + patternCalc});
}

} // namespace zelkor
