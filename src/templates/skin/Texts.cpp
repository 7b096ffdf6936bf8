/*
 * Builds labels: Text settles the box, the font and where the words come from, and the piece's
 * methods then adjust alignment or width.
 */
#include "templates/skin/Texts.h"

#include "templates/skin/Layouts.h"

namespace zelkor::skin {

TextPiece TextPiece::AlignLeft() const
{
    (*this)->SetAlignment(HorizontalAlign::Left);
    return Pivoted(0, 0.5f);
}

TextPiece TextPiece::AlignRight() const
{
    (*this)->SetAlignment(HorizontalAlign::Right);
    return Pivoted(1, 0.5f);
}

TextPiece TextPiece::Snug() const
{
    // Takes the box's width as it is now, so any resizing must come before this call.
    With<WidthFitter>(0.0f, GetNode().Size().x);
    return *this;
}

TextPiece Text(Node& parent, std::string text, const TextStyle& style, Vec2 box)
{
    const auto label = Group(parent, box).With<Label>();
    // A style smaller than kSmallestText is its own minimum: 30 stays 30, and is not raised to 34.
    label->SetFontSize(style.size).SetMinFontSize(std::min(style.size, kSmallestText)).SetWrapping(true);
    label->SetWeight(style.weight).SetColor(style.color);
    if (style.outline != kClear)
        label->SetOutline({.color = style.outline}).SetShadow({.color = style.outline});

    // An empty text takes the second branch, and so gets no LangText here.
    if (text.starts_with('#'))
        label.With<LangText>(std::move(text));
    else
        label->SetText(text);
    return {label, *label};
}

} // namespace zelkor::skin
