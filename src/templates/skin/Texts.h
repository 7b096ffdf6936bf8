#pragma once

#include <string>

#include "engine/text/Label.h"
#include "templates/skin/Palette.h"
#include "templates/skin/Piece.h"
#include "ui/lang/LangText.h"

namespace zelkor::skin {

struct TextStyle {
    float size;
    Color color;
    Color outline = kClear;
    FontWeight weight = FontWeight::ExtraBold;
};

/// Headings and figures on cream.
constexpr TextStyle Ink(float size = 50)
{
    return {size, kInk};
}

/// Sentences: on cream, or in white or mist on the sky.
constexpr TextStyle Prose(float size = 42, Color color = kInk)
{
    return {size, color, kClear, FontWeight::SemiBold};
}

/// Headings and figures on something dark.
constexpr TextStyle Light(float size = 44)
{
    return {size, kWhite};
}

/// On a surface of that hue.
constexpr TextStyle Outlined(const Hue& hue, float size = 56)
{
    return {size, kWhite, hue.dark};
}

/// Stands on anything: the sky, a picture, a bar.
constexpr TextStyle Title(float size = 84)
{
    return {size, kWhite, kNight};
}

/// A score or a prize, in gold.
constexpr TextStyle Number(float size = 120)
{
    return {size, Color::Hex(0xFFDD55), Color::Hex(0x9A4A0C)};
}

/// Fits a field of either kind, `Label*` or `LangText*`.
struct TextPiece : Placeable<TextPiece, Label> {
    using Placeable::Placeable;

    /// These also move the pivot to that edge, so `AlignLeft().AtLeft(40)` starts the text 40 units in.
    TextPiece AlignLeft() const;
    TextPiece AlignRight() const;
    /// Narrows the box to the text, for a label in a row. The box that it was made with stays the limit.
    TextPiece Snug() const;

    operator LangText*() const { return &GetNode().FindOrAdd<LangText>(); }
};

/// `text` is a text id ("#menu_classic"), a plain text, or empty when the screen sets it. It wraps where the box is
/// high enough, and shrinks as far as kSmallestText. A line takes about 1.25 times the style's size.
TextPiece Text(Node& parent, std::string text, const TextStyle& style, Vec2 box);

} // namespace zelkor::skin
