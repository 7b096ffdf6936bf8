#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

namespace zelkor {

/// Shows part of a picture over its node's rectangle: a texture, which it keeps alive, or a sprite. With neither it
/// shows nothing.
class RawImage : public Graphic {
public:
    /// For a sprite, the page that it is on.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    RawImage& SetTexture(std::shared_ptr<Texture> value);

    /// Null while it shows a texture.
    const Sprite* GetSprite() const { return sprite; }
    RawImage& SetSprite(const Sprite& value);
    RawImage& SetSprite(std::string_view path) { return SetSprite(Sprite::Get(path)); }

    /// A sprite's size in units or a texture's in pixels; zero with neither.
    Vec2 PictureSize() const;

    const Rect& UvRect() const { return uvRect; }
    /// In shares of the picture, from its bottom left corner. A sprite baked as a tile repeats beyond 0 to 1.
    RawImage& SetUvRect(const Rect& value);
    /// Crops the picture about its centre instead of stretching it.
    RawImage& SetCropToFit(bool value);

private:
    void BuildMesh(Mesh& mesh, Color tint) override;
    Rect ShownPart(Vec2 areaSize) const;

    std::shared_ptr<Texture> texture;
    const Sprite* sprite = nullptr;
    Rect uvRect{{0, 0}, {1, 1}};
    bool cropsToFit = false;
};

} // namespace zelkor
