#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Graphic.h"
#include "engine/layout/LayoutElement.h"
#include "engine/text/ShapedText.h"

namespace zelkor {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Lengths are in ems, so it follows the font's size. With the shadow's softness it can reach 0.17 from the letters.
struct TextOutline {
    Color color = kClear;
    float width = 0.085f;

    bool operator==(const TextOutline&) const = default;
};

/// Cast by the letters and their outline. Lengths are in ems.
struct TextShadow {
    Color color = kClear;
    Vec2 offset{0, -0.06f};
    float softness = 0;

    bool operator==(const TextShadow&) const = default;
};

/// A text in its node's rectangle: centred, extra bold and unwrapped unless told otherwise. The graphic's colour is
/// that of the letters. What does not fit is still drawn, up to a screenful. Words for the player come through a
/// LangText on the same node.
class Label : public Graphic, public LayoutElement {
public:
    /// More than a screen holds at the smallest size of text. A longer text is laid out that far, and ends in an
    /// ellipsis, so that no text costs more than a screenful.
    static constexpr std::size_t kMostLetters = 5000;

    Label() = default;
    explicit Label(std::string text) : text(std::move(text)) {}

    const std::string& Text() const { return text; }
    Label& SetText(const std::string& value);

    const Font& GetFont() const { return font; }
    Label& SetFont(const Font& value);
    Label& SetWeight(FontWeight weight) { return SetFont({font.family, weight}); }

    float FontSize() const { return fontSize; }
    Label& SetFontSize(float value);
    /// Lets the text shrink down to this size where it would not fit.
    Label& SetMinFontSize(float value);

    Label& SetWrapping(bool value);
    Label& SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle);
    Label& SetOutline(const TextOutline& value);
    Label& SetShadow(const TextShadow& value);

    /// At the full font size; the width is that of the text unwrapped.
    Vec2 PreferredSize() const override;

    /// The font size after shrinking.
    float ShownFontSize() const { return GetFit().size; }
    /// True when the text does not fit the rectangle even at its smallest size.
    bool Overflows() const { return !IsInsideBox(GetFit()); }
    bool LacksGlyph() const { return Shaped().LacksGlyph(); }

    void Draw(DrawList& list, const Appearance& appearance) override;

private:
    struct Fit {
        float size = 0;
        std::vector<ShapedText::Line> lines;
    };

    void OnResize() override;
    void BuildMesh(Mesh& mesh, Color tint) override;
    void AddLayer(Mesh& mesh, Vec2 offset, const Vertex& model);
    Mesh& MeshFor(Mesh& first, const std::shared_ptr<Texture>& page);
    Vec2 LineStart(const Fit& fitted, std::size_t row) const;

    template <class T>
    Label& ChangeLayout(T& field, const T& value);
    void InvalidateLayout();

    const ShapedText& Shaped() const;
    const Fit& GetFit() const;
    Fit LargestFit() const;
    Fit FitAt(float size) const;
    float HeightOf(const Fit& fitted) const;
    bool IsInsideBox(const Fit& fitted) const;

    std::string text;
    Font font;
    float fontSize = 44;
    std::optional<float> minFontSize;
    bool wraps = false;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    TextOutline outline;
    TextShadow shadow;

    mutable std::optional<ShapedText> shaped;
    mutable std::optional<Fit> fit;
    /// A mesh has one texture, so the text goes on in another wherever the glyph page changes.
    std::vector<Mesh> furtherMeshes;
};

} // namespace zelkor
