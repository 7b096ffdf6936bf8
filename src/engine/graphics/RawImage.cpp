/*
 * Draws a picture as one textured rectangle, from a plain texture or from a sprite whose page is
 * the texture. The setters only record what to show; BuildMesh later asks ShownPart for the
 * visible share, turns it into UVs and rounds the corners if there is a radius.
 */
#include "engine/graphics/RawImage.h"

#include "engine/scene/Node.h"

namespace zelkor {

RawImage& RawImage::SetTexture(std::shared_ptr<Texture> value)
{
    texture = std::move(value);
    sprite = nullptr;
    MarkDirty();
    return *this;
}

RawImage& RawImage::SetSprite(const Sprite& value)
{
    // Goes first, since SetTexture clears the sprite. Only the sprite's address is kept, so it
    // must outlive this image.
    SetTexture(value.texture);
    sprite = &value;
    return *this;
}

Vec2 RawImage::PictureSize() const
{
    if (sprite)
        return sprite->size;
    return texture ? Vec2(texture->Width(), texture->Height()) : Vec2(0);
}

RawImage& RawImage::SetUvRect(const Rect& value)
{
    Change(uvRect, value);
    return *this;
}

RawImage& RawImage::SetCropToFit(bool value)
{
    Change(cropsToFit, value);
    return *this;
}

void RawImage::BuildMesh(Mesh& mesh, Color tint)
{
    const Rect area = GetNode().LocalRect();
    if (!texture || area.IsEmpty())
        return;

    const auto uvAt = [&](Vec2 share) { return sprite ? sprite->UvAt(share) : Vec2(share.x, 1 - share.y); };
    const Rect part = ShownPart(area.Size());
    mesh.texture = texture;
    mesh.AddRect(area, uvAt(part.min), uvAt(part.max), {.color = tint});
    if (CornerRadius() > 0)
        RoundCorners(mesh, area);
}

Rect RawImage::ShownPart(Vec2 areaSize) const
{
    if (!cropsToFit || uvRect.IsEmpty())
        return uvRect;
    // The axis stretched most keeps its full share and the other is cut: a 100x100 picture in a
    // 200x100 area stretches by (2, 1) and shows 0 to 1 across, 0.25 to 0.75 up.
    const Vec2 stretch = areaSize / (PictureSize() * uvRect.Size());
    const Vec2 half = uvRect.Size() * stretch / std::max(stretch.x, stretch.y) * 0.5f;
    return {uvRect.Center() - half, uvRect.Center() + half};
}

} // namespace zelkor
