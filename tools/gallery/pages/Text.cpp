/*
 * Stages one tall page of labels and text fields that exercises outlines, shadows, shrinking,
 * wrapping, several scripts and text too long for its box. Every sample sits in a coloured box
 * from Row, which stacks them downwards, so the order of the calls is the order on the page.
 */
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/text/TextField.h"
#include "gallery/GalleryPage.h"

namespace zelkor {
namespace {

constexpr Color kInk = Color::Hex(0x3A2B66);
constexpr Color kCream = Color::Hex(0xFFF6E5);
constexpr Color kGreen = Color::Hex(0x4CCB55);
constexpr Color kDarkGreen = Color::Hex(0x238E42);

/// The next box of a column.
Node& Row(float height, Color color)
{
    // Shared by all calls and never reset, so the page can be staged only once in a process. The
    // first box, 260 high, is centred at 790 and leaves the next top at 640.
    static float top = 920;
    Node& row = Scene::Root().AddChild().SetSize({980, height}).SetPosition({0, top - height / 2});
    row.Add<Image>(color).SetCornerRadius(30);
    top -= height + 20;
    return row;
}

Label& AddLabel(Node& row, const std::string& text, float size)
{
    return row.AddChild().Stretch(Insets::Sides(30, 10)).Add<Label>(text).SetFontSize(size);
}

void AddLabels()
{
    AddLabel(Row(260, kGreen), "Wave 47", 200).SetOutline({kDarkGreen}).SetShadow({kDarkGreen});
    AddLabel(Row(160, kGreen), "Level 31", 76).SetOutline({kDarkGreen});
    AddLabel(Row(120, kGreen), "A title that had to shrink to fit its box", 76)
        .SetMinFontSize(34)
        .SetShadow({.color = kInk, .softness = 0.2f});
    AddLabel(Row(120, kGreen), "English Русский 日本語 한국어", 60).SetOutline({kDarkGreen});
    AddLabel(Row(70, kInk), "12/18   2d 4h   AVATAR Type   1 250", 34);
    AddLabel(Row(260, kCream),
             "Fill a row or a column to clear it. Соберите линию, чтобы убрать её. "
             "縦か横の列をそろえると、ブロックが消えます。",
             42)
        .SetWeight(FontWeight::SemiBold)
        .SetWrapping(true)
        .SetColor(kInk);
}

void AddField(const std::string& name, const std::string& text, bool isMultiLine)
{
    Node& row = Row(isMultiLine ? 360 : 110, kCream);
    // The hint is a sibling of the field in the same row, so the pointer that the field gets below
    // lasts as long as the row does.
    Label& hint = AddLabel(row, "Your name", 44).SetAlignment(HorizontalAlign::Left);
    hint.SetColor(kInk.WithAlpha(0.4f));
    row.AddChild(name, [&](Node& node) {
        auto& field = node.Stretch().Add<TextField>();
        field.rules.isMultiLine = isMultiLine;
        field.color = kInk;
        field.placeholder = &hint.GetNode();
        // Set last, once the field knows its rules and its placeholder.
        field.SetText(text);
    });
}

void StageText(Driver& game)
{
    std::string story;
    for (int i = 1; i <= 30; ++i)
        story += fmt::format("This is sentence number {}. ", i);

    AddLabels();
    AddField("empty", "", false);
    AddField("line", story, false);
    AddField("area", story, true);
    // A frame runs before the position is read. The drag then ends to the left of the area's
    // centre and above it.
    game.Frame().Drag("area", game.Get("area").WorldPosition() + Vec2(-200, 120));
}

const GalleryPage page{"Text", StageText};

} // namespace
} // namespace zelkor
