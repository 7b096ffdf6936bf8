#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Image.h"
#include "engine/graphics/RawImage.h"
#include "templates/skin/Palette.h"
#include "templates/skin/Piece.h"

/// Sprites, plain shapes, and the surfaces that things are laid on.
namespace zelkor::skin {

/// A sprite by its resource path, at the size it was drawn.
Piece<Image> Picture(Node& parent, std::string_view path);
/// Fitted into a square. With no path it waits for its screen to set a sprite.
Piece<Image> Picture(Node& parent, std::string_view path, float side);
/// For an avatar or a puzzle that arrives later: cropped to its box, with round corners.
Piece<RawImage> Photo(Node& parent, Vec2 size, float radius = 28);

/// A white sign from UI/Skin/Glyphs, such as "Gear". Tint it to use it on cream.
Piece<Image> Glyph(Node& parent, std::string_view name, float side = 72);
/// A coloured drawing from UI/Skin/Icons, such as "Crown".
Piece<Image> Icon(Node& parent, std::string_view name, float side = 128);
/// An item by its id, such as "bucks", from the small or the big drawing as the size needs.
Piece<Image> ItemIcon(Node& parent, std::string_view item, float side = 128);

std::string GlyphPath(std::string_view name);
std::string IconPath(std::string_view name);
std::string ItemPath(std::string_view item);

Piece<Image> Box(Node& parent, Color color, Vec2 size = {0, 0}, float radius = 40);
Piece<Image> Pill(Node& parent, Color color, Vec2 size);
Piece<Image> Disc(Node& parent, Color color, float diameter);
/// The edge of a box alone.
Piece<Image> Outline(Node& parent, Color color, Vec2 size = {0, 0}, float radius = 40, float width = 8);
/// To be laid under a box of that size, a little lower.
Piece<Image> Shadow(Node& parent, Vec2 size = {0, 0}, float radius = 40);

/// The cream of a window, with its lip.
Piece<Image> Sheet(Node& parent, Vec2 size = {0, 0});
/// Raised and nearly white: on the sky, or in an inset.
Piece<Image> Card(Node& parent, Vec2 size = {0, 0});
/// Raised and violet: on the sky.
Piece<Image> NightCard(Node& parent, Vec2 size = {0, 0});
/// Sunk into cream.
Piece<Image> Inset(Node& parent, Vec2 size = {0, 0});
/// Sunk into the sky.
Piece<Image> NightInset(Node& parent, Vec2 size = {0, 0});
/// A glossy block of a hue, which is also the face of a button.
Piece<Image> Plate(Node& parent, const Hue& hue, Vec2 size);
/// A cream speech bubble that points down.
Piece<Image> Bubble(Node& parent, Vec2 size);

} // namespace zelkor::skin
