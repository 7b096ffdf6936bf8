#pragma once

#include <string_view>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"

namespace zelkor {

/// The side from which a partly filled image grows. The radial ones start at twelve o'clock. Grow is from the left
/// too, but narrows the image instead of cutting it, so a bar keeps its round end.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise, Grow };

/// Shows a sprite over its node's rectangle; one with borders is stretched as nine slices. With no sprite it is a plain
/// or rounded rectangle of its colour.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Color color) { SetColor(color); }
    explicit Image(std::string_view spritePath) { SetSprite(spritePath); }

    const Sprite* GetSprite() const { return sprite; }
    Image& SetSprite(const Sprite* value);
    Image& SetSprite(const Sprite& value) { return SetSprite(&value); }
    /// A missing sprite is an error.
    Image& SetSprite(std::string_view path) { return SetSprite(Sprite::Get(path)); }

    /// Gives the node the size that the sprite was drawn at.
    Image& SetNativeSize();
    /// Fits the sprite inside the rectangle instead of stretching it.
    Image& SetKeepAspect(bool value);
    /// Enlarges or shrinks the borders of a nine-slice sprite. They also shrink by themselves where they do not fit.
    Image& SetBorderScale(float value);

    Image& SetFill(Fill value);
    float FillAmount() const { return fillAmount; }
    /// The share that is shown, clamped to 0 to 1.
    Image& SetFillAmount(float value);

    /// Shows only a band of this width inside the edge: a frame or a ring.
    Image& SetStroke(float width);
    /// Blurs the edge of a rectangle without a sprite over this many units, for a shadow or a glow.
    Image& SetSoftness(float width);

private:
    void BuildMesh(Mesh& mesh, Color tint) override;
    Rect ShownArea() const;
    void AddSlices(Mesh& mesh, const Rect& area, Color tint) const;

    const Sprite* sprite = nullptr;
    bool keepsAspect = false;
    float borderScale = 1;
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;
    float stroke = 0;
    float softness = 0;
};

} // namespace zelkor
