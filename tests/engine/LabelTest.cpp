/*
 * Follows text from its bytes to the drawn quads: decoding, line breaking, kerning, borrowed
 * fonts, fitting, alignment, draw order and the distance fields behind the glyphs. The LabelTest
 * fixture provides a label of 400 by 200 at font size 100. Expected widths are measured with
 * WidthOf rather than written down, so they follow the font in use. Tests that care about what
 * reaches the screen build a DrawList and read its vertices, four to a quad.
 */
#include "engine/text/Label.h"

#include <gmock/gmock.h>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/text/DistanceField.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;

class LabelTest : public GameTest {
protected:
    // The width is in font sizes: a result of 0.7 takes 70 units at font size 100.
    static float WidthOf(std::u32string_view text)
    {
        return ShapedText(text, {}).BreakLines(ShapedText::kNoWrap).at(0).width;
    }

    // The width is in font sizes, as from WidthOf. Lines hold letter indices into the text, so a
    // trailing space shows up in the line it ends.
    static std::vector<std::string> Wrap(std::u32string_view text, float width)
    {
        std::vector<std::string> lines;
        for (const auto& line : ShapedText(text, {}).BreakLines(width))
            lines.push_back(Utf8::Encode(text.substr(line.begin, line.end - line.begin)));
        return lines;
    }

    // Corners 0 and 2 lie opposite each other, so their mean is the centre of the first quad. That
    // is the centre of the text just when it has a single letter.
    Vec2 MeshCenter()
    {
        const auto& vertices = label.GetMesh().vertices;
        return (vertices.at(0).position + vertices.at(2).position) / 2.0f;
    }

    // Declared above the label, as members are initialised in order and the label is added to this
    // node.
    Node& node = Scene::Root().AddChild("label").SetSize({400, 200});
    Label& label = node.Add<Label>().SetFontSize(100);
};

TEST_F(LabelTest, LinesBreakWhereTheirLanguageAllows)
{
    // The limit leaves no room for the space after "two", yet the line keeps it: trailing spaces
    // do not count towards the width.
    EXPECT_THAT(Wrap(U"one two three", WidthOf(U"one two")), ElementsAre("one two ", "three"));
    EXPECT_THAT(Wrap(U"a\n\nb\n", 100), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Wrap(U"mmmmm", WidthOf(U"mm")), ElementsAre("mm", "mm", "m"));
    // A line takes at least one letter even at width 0, or breaking would never end.
    EXPECT_THAT(Wrap(U"ab", 0), ElementsAre("a", "b"));
    // Three letters would fit, but the full stop may not begin a line, so the letter before it
    // moves down too.
    EXPECT_THAT(Wrap(U"日本語。はい", 3), ElementsAre("日本", "語。は", "い"));
    EXPECT_THAT(Wrap(U"언어 한국어", 4.5f), ElementsAre("언어 ", "한국어"));
}

TEST_F(LabelTest, PairsAreKerned)
{
    // The margin keeps a rounding difference from passing as kerning.
    EXPECT_LT(WidthOf(U"AV"), WidthOf(U"A") + WidthOf(U"V") - 0.02f);
}

TEST_F(LabelTest, BorrowsLettersAndFamiliesThatAreMissing)
{
    EXPECT_FALSE(label.SetText("English\tРусский\n日本語 한국어").LacksGlyph());
    // This code point is in a private-use plane, where ordinary fonts have no glyph.
    EXPECT_TRUE(label.SetText("\U0010FFF0").LacksGlyph());
    EXPECT_EQ(&Typeface::Get({.family = "No Such Family"}), &Typeface::Get({}));
    EXPECT_NE(Typeface::Get({.weight = FontWeight::SemiBold}).Source().path, Typeface::Get({}).Source().path);
}

TEST_F(LabelTest, ShrinksToFitButNotBelowItsMinimum)
{
    EXPECT_TRUE(label.SetText("Starter bundle").Overflows());

    EXPECT_FALSE(label.SetMinFontSize(34).Overflows());
    EXPECT_NEAR(label.ShownFontSize(), 400 / WidthOf(U"Starter bundle"), 1);

    // The text needed a size below 100 at width 400, so a quarter of that width would need less
    // than 25. The size stops at 34 and the text overflows.
    node.SetWidth(100);
    EXPECT_TRUE(label.Overflows());
    EXPECT_EQ(label.ShownFontSize(), 34);
}

TEST_F(LabelTest, ShrinksRatherThanSplitAWord)
{
    // With wrapping on, the word could be split to stay at size 100; the label has to shrink until
    // it fits on one line.
    label.SetText("Einstellungen").SetWrapping(true).SetMinFontSize(34);
    EXPECT_NEAR(label.ShownFontSize(), 400 / WidthOf(U"Einstellungen"), 1);
}

TEST_F(LabelTest, PrefersTheHeightOfItsWrappedLines)
{
    label.SetText("Blocks and gems").SetWrapping(true);
    // A line is 1.2 font sizes high, so three take 360, more than the node's 200.
    EXPECT_NEAR(label.PreferredSize().y, 3 * 120, 0.01f);
    EXPECT_TRUE(label.Overflows());

    node.SetWidth(label.PreferredSize().x);
    EXPECT_NEAR(label.PreferredSize().y, 120, 0.01f);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(LabelTest, AlignsBothWays)
{
    label.SetText("H");
    EXPECT_LT(glm::length(MeshCenter()), 2);

    label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Top);
    // At size 100 half the letter's width is WidthOf * 50, counted from the left edge at -200. The
    // line is 120 high and hangs from the top at 100, so its middle is at 100 - 60 = 40.
    EXPECT_LT(glm::distance(MeshCenter(), Vec2(-200 + WidthOf(U"H") * 50, 40)), 2);

    label.SetAlignment(HorizontalAlign::Right, VerticalAlign::Bottom);
    EXPECT_LT(glm::distance(MeshCenter(), Vec2(200 - WidthOf(U"H") * 50, -40)), 2);
}

TEST_F(LabelTest, NoOutlineCoversANeighbouringLetter)
{
    constexpr Color kGreen = Color::Hex(0x238E42);
    label.SetText("ab").SetOutline({kGreen}).SetShadow({kBlack});

    // As drawn, since the two letters may lie on different glyph pages, and so in meshes of their own.
    DrawList list;
    list.Build();
    std::vector<Color> quads;
    for (std::size_t i = 0; i < list.Vertices().size(); i += 4)
        quads.push_back(list.Vertices()[i].color);
    // All shadows come first, then all outlines, then all faces. Drawn letter by letter, the
    // outline of "b" could cover "a".
    EXPECT_THAT(quads, ElementsAre(kBlack, kBlack, kGreen, kGreen, kWhite, kWhite));
}

TEST_F(LabelTest, ATextThatSpansGlyphPagesIsDrawnWhole)
{
    std::u32string text;
    // A thousand different syllables need a thousand glyphs, more than one page holds.
    for (char32_t syllable = U'가'; text.size() < 1000; ++syllable)
        text += syllable;
    label.SetText(Utf8::Encode(text)).SetFontSize(10).SetWrapping(true);

    DrawList list;
    list.Build();
    // The label's own mesh has just a part of the quads; the draw list has them all.
    EXPECT_LT(label.GetMesh().vertices.size(), 4 * text.size());
    EXPECT_EQ(list.Vertices().size(), 4 * text.size());
}

TEST_F(LabelTest, ATextOfAnyLengthIsLaidOutAScreenfulAtMostAndThenEndsInAnEllipsis)
{
    // Where each letter is drawn, and with what part of the glyph pages.
    const auto drawn = [&](std::string text) {
        label.SetText(std::move(text)).SetFontSize(10).SetWrapping(true);
        DrawList list;
        list.Build();
        std::vector<std::pair<Vec2, Vec2>> corners;
        for (const DrawVertex& vertex : list.Vertices())
            corners.emplace_back(vertex.position, vertex.uv);
        return corners;
    };
    const std::string screenful(Label::kMostLetters, 'a');
    EXPECT_EQ(drawn(screenful).size(), 4 * Label::kMostLetters);
    // The ellipsis takes the last letter's place, so the long text matches one letter less than
    // the limit plus "…". Comparing positions and page corners shows that the same glyphs are
    // drawn, not merely as many.
    EXPECT_EQ(drawn(std::string(10'000'000, 'a')), drawn(screenful.substr(1) + "…"));
}

// A level's check counts its rows by letters, and its board reads them by letters: one rule, even for broken bytes.
TEST(Utf8Test, CountingAndCuttingTakeTheLettersThatDecodingMakes)
{
    // Some of these are broken on purpose, such as a three-byte letter without its last byte. The
    // second literal is in two pieces because "a" and "b" would otherwise be read as further hex
    // digits.
    for (const std::string text : {"", "ré", "日本語",
                                   "\xff\xfe"
                                   "ab",
                                   "a\xe2\x82", "\xe2\x82\xac\xc3"}) {
        const std::u32string letters = Utf8::Decode(text);
        EXPECT_EQ(Utf8::Count(text), letters.size()) << text;
        for (std::size_t count = 0; count <= letters.size(); ++count)
            EXPECT_EQ(Utf8::Decode(Utf8::Cut(text, count)), letters.substr(0, count)) << text;
    }
}

TEST(DistanceFieldTest, ValuesFallWithTheDistanceFromTheInside)
{
    DistanceField field({16, 16}, 4);
    field.MoveTo({4, 4});
    for (const Vec2 corner : {Vec2(12, 4), Vec2(12, 12), Vec2(4, 12), Vec2(4, 4)})
        field.LineTo(corner);

    const auto values = field.Values();
    // Row 8 crosses the square's left edge at x = 4. Pixel centres lie at x + 0.5 and the value is
    // 127.5 + 127.5 * d / 4, with d the depth inside: pixel 0 is 3.5 outside and gives 16, pixel 7
    // is 3.5 inside and gives 239. The far corner is more than 4 away and gives 0.
    EXPECT_THAT(std::vector(&values[8 * 16], &values[8 * 16 + 8]), ElementsAre(16, 48, 80, 112, 143, 175, 207, 239));
    EXPECT_EQ(values.back(), 0);
}

TEST_F(LabelTest, WarmingMakesEachLettersFieldOnce)
{
    GlyphAtlas::StartPainting();
    // The text repeats one letter, so the first step makes its field and the second finds nothing
    // left.
    GlyphAtlas::QueueWarming("I II", {});
    EXPECT_TRUE(GlyphAtlas::WarmNext());
    EXPECT_FALSE(GlyphAtlas::WarmNext());

    const GlyphPicture& picture = GlyphAtlas::PictureOf(Typeface::Get({}).Find(U'I'));
    const auto fieldAt = [&](Vec2 uv) {
        const glm::ivec2 pixel(uv * Vec2(picture.page->Width()));
        return picture.page->Field()[pixel.y * picture.page->Width() + pixel.x];
    };
    // The middle of an "I" is inside its stem, above the edge value of about 128, while a corner
    // of the picture lies out in the margin.
    EXPECT_GT(fieldAt((picture.uvBottomLeft + picture.uvTopRight) / 2.0f), 160);
    EXPECT_LT(fieldAt({picture.uvBottomLeft.x, picture.uvTopRight.y}), 8);
}

} // namespace
} // namespace zelkor
