#include "engine/text/Label.h"

#include <array>

#include "engine/scene/Node.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace zelkor {
namespace {

constexpr float kFieldRange = 2 * GlyphAtlas::kSpread;
constexpr float kFieldPerEm = GlyphAtlas::kPixelsPerEm / kFieldRange;
constexpr float kGlyphEdge = 0.5f;
/// Any lower, and the empty margin of a field would count as ink.
constexpr float kLowestEdge = 0.04f;

/// The blank above a line and below it together, in ems. A box may cut into it.
constexpr float kLeading = 0.2f;
/// In units: how far a text may stick out and still fit, and how near shrinking comes to the largest size that does.
constexpr float kTolerance = 0.5f;

/// The share of the spare room that lies before the text, by alignment.
constexpr std::array kRoomBefore = {0.0f, 0.5f, 1.0f};

float WidthOf(const std::vector<ShapedText::Line>& lines)
{
    return std::ranges::max(lines, {}, &ShapedText::Line::width).width;
}

} // namespace

template <class T>
Label& Label::ChangeLayout(T& field, const T& value)
{
    if (field != value) {
        field = value;
        InvalidateLayout();
    }
    return *this;
}

void Label::InvalidateLayout()
{
    fit.reset();
    MarkDirty();
    PreferredSizeChanged(GetNode());
}

Label& Label::SetText(const std::string& value)
{
    if (text != value)
        shaped.reset();
    return ChangeLayout(text, value);
}

Label& Label::SetFont(const Font& value)
{
    if (font != value)
        shaped.reset();
    return ChangeLayout(font, value);
}

Label& Label::SetFontSize(float value)
{
    return ChangeLayout(fontSize, value);
}

Label& Label::SetMinFontSize(float value)
{
    return ChangeLayout(minFontSize, std::optional(value));
}

Label& Label::SetWrapping(bool value)
{
    return ChangeLayout(wraps, value);
}

Label& Label::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical)
{
    Change(horizontalAlign, horizontal);
    Change(verticalAlign, vertical);
    return *this;
}

Label& Label::SetOutline(const TextOutline& value)
{
    Change(outline, value);
    return *this;
}

Label& Label::SetShadow(const TextShadow& value)
{
    Change(shadow, value);
    return *this;
}

Vec2 Label::PreferredSize() const
{
    return {WidthOf(Shaped().BreakLines(ShapedText::kNoWrap)) * fontSize, HeightOf(FitAt(fontSize))};
}

void Label::OnResize()
{
    fit.reset();
    MarkDirty();
    if (wraps)
        PreferredSizeChanged(GetNode());
}

const ShapedText& Label::Shaped() const
{
    if (!shaped)
        shaped.emplace(Utf8::Decode(Utf8::Shorten(text, kMostLetters)), font);
    return *shaped;
}

const Label::Fit& Label::GetFit() const
{
    if (!fit)
        fit = LargestFit();
    return *fit;
}

Label::Fit Label::LargestFit() const
{
    Fit best = FitAt(fontSize);
    if (minFontSize.value_or(fontSize) >= fontSize || IsInsideBox(best))
        return best;

    best = FitAt(*minFontSize);
    for (float tooLarge = fontSize; tooLarge - best.size > kTolerance;) {
        Fit middle = FitAt((best.size + tooLarge) / 2);
        if (IsInsideBox(middle))
            best = std::move(middle);
        else
            tooLarge = middle.size;
    }
    return best;
}

Label::Fit Label::FitAt(float size) const
{
    const float width = GetNode().Size().x;
    return {size, Shaped().BreakLines(wraps && width > 0 && size > 0 ? width / size : ShapedText::kNoWrap)};
}

float Label::HeightOf(const Fit& fitted) const
{
    return static_cast<float>(fitted.lines.size()) * ShapedText::kLineHeight * fitted.size;
}

bool Label::IsInsideBox(const Fit& fitted) const
{
    if (text.empty())
        return true;
    // A label that can shrink does that rather than cut a word in two.
    if (minFontSize && std::ranges::any_of(fitted.lines, &ShapedText::Line::splitsWord))
        return false;

    const Vec2 room = GetNode().Size() + kTolerance;
    return WidthOf(fitted.lines) * fitted.size <= room.x && HeightOf(fitted) - kLeading * fitted.size <= room.y;
}

void Label::Draw(DrawList& list, const Appearance& appearance)
{
    Graphic::Draw(list, appearance);
    for (const Mesh& mesh : furtherMeshes)
        DrawMesh(list, appearance, mesh);
}

void Label::BuildMesh(Mesh& mesh, Color tint)
{
    furtherMeshes.clear();
    mesh.texture = nullptr;

    const bool hasOutline = outline.color.a > 0;
    const float outerEdge = std::max(kGlyphEdge - (hasOutline ? outline.width * kFieldPerEm : 0), kLowestEdge);
    if (shadow.color.a > 0) {
        const float softness = std::min(shadow.softness * kFieldPerEm, 2 * (outerEdge - kLowestEdge));
        AddLayer(mesh, shadow.offset, {.color = shadow.color, .edge = outerEdge, .softness = softness});
    }
    if (hasOutline)
        AddLayer(mesh, {0, 0}, {.color = outline.color, .edge = outerEdge});
    AddLayer(mesh, {0, 0}, {.color = tint, .edge = kGlyphEdge});
}

void Label::AddLayer(Mesh& mesh, Vec2 offset, const Vertex& model)
{
    const Fit& fitted = GetFit();
    const ShapedText& letters = Shaped();
    for (std::size_t row = 0; row < fitted.lines.size(); ++row) {
        Vec2 pen = LineStart(fitted, row) + offset * fitted.size;
        for (std::size_t i = fitted.lines[row].begin; i < fitted.lines[row].end; ++i) {
            if (const Glyph* glyph = letters.GlyphAt(i)) {
                const GlyphPicture& picture = GlyphAtlas::PictureOf(*glyph);
                const Rect area{pen + picture.area.min * fitted.size, pen + picture.area.max * fitted.size};
                MeshFor(mesh, picture.page).AddRect(area, picture.uvBottomLeft, picture.uvTopRight, model);
            }
            pen.x += letters.AdvanceAt(i) * fitted.size;
        }
    }
}

Mesh& Label::MeshFor(Mesh& first, const std::shared_ptr<Texture>& page)
{
    Mesh& last = furtherMeshes.empty() ? first : furtherMeshes.back();
    if (last.texture == page)
        return last;

    Mesh& fresh = last.texture ? furtherMeshes.emplace_back() : last;
    fresh.texture = page;
    fresh.fieldRange = kFieldRange;
    return fresh;
}

Vec2 Label::LineStart(const Fit& fitted, std::size_t row) const
{
    const Rect box = GetNode().LocalRect();
    const Vec2 spare = box.Size() - Vec2(fitted.lines[row].width * fitted.size, HeightOf(fitted));
    const float baseline = ShapedText::kBaseline + static_cast<float>(row) * ShapedText::kLineHeight;
    return {box.min.x + spare.x * kRoomBefore.at(static_cast<std::size_t>(horizontalAlign)),
            box.max.y - spare.y * kRoomBefore.at(static_cast<std::size_t>(verticalAlign)) - baseline * fitted.size};
}

} // namespace zelkor
