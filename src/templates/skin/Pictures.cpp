/*
 * Builds what is seen from two roots: sprites go through Sliced or Picture, and plain coloured
 * shapes through Box. The named makers fix a path, a colour or a radius and pass the rest on;
 * Photo stands apart with its RawImage. Nothing here fits a node to its content, so a piece made
 * at {0, 0} has to be stretched or sized by its caller.
 */
#include "templates/skin/Pictures.h"

#include <fmt/format.h>

#include "engine/graphics/Sprite.h"
#include "templates/skin/Layouts.h"
#include "ui/images/ItemIcons.h"

namespace zelkor::skin {

namespace {

Piece<Image> Sliced(Node& parent, std::string_view path, Vec2 size)
{
    return Group(parent, size).With<Image>(path);
}

} // namespace

Piece<Image> Picture(Node& parent, std::string_view path)
{
    return Sliced(parent, path, Sprite::Get(path).size);
}

Piece<Image> Picture(Node& parent, std::string_view path, float side)
{
    const auto picture = Group(parent, {side, side}).With<Image>();
    picture->SetKeepAspect(true);
    // Without a path the square is still laid out, and the aspect rule above already holds for a
    // sprite set later.
    if (!path.empty())
        picture->SetSprite(path);
    return picture;
}

Piece<RawImage> Photo(Node& parent, Vec2 size, float radius)
{
    const auto photo = Group(parent, size).With<RawImage>();
    photo->SetCropToFit(true).SetCornerRadius(radius);
    return photo;
}

Piece<Image> Glyph(Node& parent, std::string_view name, float side)
{
    return Picture(parent, GlyphPath(name), side);
}

Piece<Image> Icon(Node& parent, std::string_view name, float side)
{
    return Picture(parent, IconPath(name), side);
}

Piece<Image> ItemIcon(Node& parent, std::string_view item, float side)
{
    constexpr float kLargestSmallIcon = 150;
    // A side of exactly 150 still takes the small drawing; 151 takes the big one.
    const auto size = side > kLargestSmallIcon ? ItemIcons::Size::Big : ItemIcons::Size::Small;
    return Picture(parent, ItemIcons::Path(item, size), side);
}

std::string GlyphPath(std::string_view name)
{
    return fmt::format("UI/Skin/Glyphs/{}", name);
}

std::string IconPath(std::string_view name)
{
    return fmt::format("UI/Skin/Icons/{}", name);
}

// Gives the small drawing whatever the size, so for an icon above 150 units it differs from the
// path that ItemIcon picks.
std::string ItemPath(std::string_view item)
{
    return ItemIcons::Path(item, ItemIcons::Size::Small);
}

Piece<Image> Box(Node& parent, Color color, Vec2 size, float radius)
{
    const auto box = Group(parent, size).With<Image>(color);
    box->SetCornerRadius(radius);
    return box;
}

Piece<Image> Pill(Node& parent, Color color, Vec2 size)
{
    // A radius of half the height rounds the ends fully: 340 by 68 gives 34. Disc relies on this
    // to come out as a circle.
    return Box(parent, color, size, size.y / 2);
}

Piece<Image> Disc(Node& parent, Color color, float diameter)
{
    return Pill(parent, color, {diameter, diameter});
}

Piece<Image> Outline(Node& parent, Color color, Vec2 size, float radius, float width)
{
    const auto outline = Box(parent, color, size, radius);
    outline->SetStroke(width);
    return outline;
}

Piece<Image> Shadow(Node& parent, Vec2 size, float radius)
{
    const auto shadow = Box(parent, Color::Hex(0x03000A, 0.4f), size, radius);
    shadow->SetSoftness(36);
    return shadow;
}

Piece<Image> Sheet(Node& parent, Vec2 size)
{
    return Sliced(parent, "UI/Skin/Window", size);
}

Piece<Image> Card(Node& parent, Vec2 size)
{
    return Sliced(parent, "UI/Skin/Card", size);
}

Piece<Image> NightCard(Node& parent, Vec2 size)
{
    return Sliced(parent, "UI/Skin/NightCard", size);
}

Piece<Image> Inset(Node& parent, Vec2 size)
{
    return Sliced(parent, "UI/Skin/Inset", size);
}

Piece<Image> NightInset(Node& parent, Vec2 size)
{
    return Box(parent, kShade, size);
}

Piece<Image> Plate(Node& parent, const Hue& hue, Vec2 size)
{
    constexpr float kLargestCorners = 1.25f;
    const auto plate = Sliced(parent, fmt::format("UI/Skin/Buttons/{}", hue.name), size);
    // The corners scale with the shorter side, so that they still fit a low plate, but stop at
    // 1.25. If the sprite were 160 high, a plate of 400 by 120 would get 0.75, and one of 300 by
    // 240 would get 1.5, cut to 1.25.
    plate->SetBorderScale(std::min(std::min(size.x, size.y) / plate->GetSprite()->size.y, kLargestCorners));
    return plate;
}

Piece<Image> Bubble(Node& parent, Vec2 size)
{
    const auto bubble = Box(parent, kCream, size);
    // A child of the box, so it moves along with it. Its centre lies 15 units below the lower
    // edge, and the shared tint makes the two look like one shape.
    Picture(bubble, "UI/Skin/Tail").Tinted(kCream).AtBottom(-15);
    return bubble;
}

} // namespace zelkor::skin
