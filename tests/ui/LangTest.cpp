/*
 * Translates texts with blocks between bars, such as |key:n|, and checks the result against the
 * loaded language. Say passes a text and its values to Lang::Translate, which relies on the
 * parsers registered in the fixture's constructor. Later tests go through LangText to a Label's
 * words and font, build the mixed Longlish table, and scan the shipped language files.
 */
#include "ui/lang/Lang.h"

#include <gmock/gmock.h>

#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "support/GameTest.h"
#include "ui/lang/LangText.h"
#include "ui/lang/LangUtils.h"
#include "ui/lang/Longlish.h"
#include "ui/lang/SwapFonts.h"

namespace zelkor {
namespace {

class LangTest : public GameTest {
protected:
    LangTest() { Lang::RegisterDefaultParsers(); }

    static std::string Say(const std::string& text, const LangValues& values = {})
    {
        return Lang::Translate(text, &values);
    }
};

TEST_F(LangTest, BlocksThatCannotBeFilledKeepTheirBars)
{
    // An unclosed block is given its closing bar, while a block without its value is returned as
    // written.
    EXPECT_EQ(Say("a|b"), "a|b|");
    EXPECT_EQ(Say("|key:n| of |key:total|", {{"n", 3}}), "3 of |key:total|");
    EXPECT_EQ(Lang::Translate("|en_plural:n:a:b|", nullptr), "|en_plural:n:a:b|");
}

TEST_F(LangTest, NestedTextsTakeTheirCaseFromTheBlock)
{
    // The six forms stand in the order nominative, genitive, dative, accusative, instrumental,
    // prepositional, so t picks the fifth. An unknown case falls back to the first, and no case at
    // all leaves the raw text.
    Lang::LoadLanguage("ru", {{"#fox", "|ru_incline:лиса:лисы:лисе:лису:лисой:о лисе|"}});
    const LangKey genitive = LangKey("#fox").Add("case", "R");

    EXPECT_EQ(Say("|key:who:case:t|", {{"who", "#fox"}}), "лисой");
    EXPECT_EQ(Say("|key:who:case:?|", {{"who", "#fox"}}), "лиса");
    EXPECT_EQ(Say("|key:who|", {{"who", "#fox"}}), Lang::GetRaw("#fox"));
    EXPECT_EQ(Say("|key:who|", {{"who", genitive}}), "лисы");
    // The block's case wins over the R that the key carries.
    EXPECT_EQ(Say("|key:who:case:v|", {{"who", genitive}}), "лису");
}

TEST_F(LangTest, PluralsFollowTheNumber)
{
    const std::map<std::string, std::vector<int>> forms = {
        {"one", {1, 21, 101}}, {"few", {2, 3, 4, 22, 104}}, {"many", {0, 5, 11, 12, 14, 25, 111, -1, -2}}};
    for (const auto& [form, counts] : forms) {
        for (const int n : counts)
            EXPECT_EQ(Say("|ru_plural:n:one:few:many|", {{"n", n}}), form) << n;
    }
    // A number given as text counts, 21 is plural in English, and the missing c takes the first
    // form.
    EXPECT_EQ(Say("|en_plural:a:x:xs| |en_plural:b:x:xs| |en_plural:c:x:xs|", {{"a", "1"}, {"b", 21}}), "x xs x");
}

TEST_F(LangTest, BadValuesAndShortBlocksAreErrors)
{
    EXPECT_THROW(Say("|ru_plural:n:a:b:c|", {{"n", 1.5f}}), Error);
    EXPECT_THROW(Say("|en_plural:n:a|", {{"n", 2}}), Error);
    EXPECT_THROW(Say("|countdown:r2:n|", {{"n", "5"}}), Error);
    // This is 2147483648, one more than a 32-bit int can hold.
    EXPECT_THROW(Say("|countdown:r2:n|", {{"n", 1LL << 31}}), Error);
}

TEST_F(LangTest, CountdownsCountTheRunningSecond)
{
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"r2", 0, "0m 0s"},        {"r2", 59, "1m 0s"},         {"r2s", 3659, "1 h 1 m"},
        {"r2", 86399, "1d 0h"},    {"r3", 61, "0h 1m 2s"},      {"r3s", 90061, "1 d 1 h 1 m"},
        {"r2\u0441", 59, "00:59"}, {"r2\u0441", 7380, "02:03"}, {"r2\u0441", 90061, "01:01"},
    };
    for (const auto& [format, seconds, text] : cases)
        EXPECT_EQ(Say("|countdown:" + format + ":n|", {{"n", seconds}}), text);
}

TEST_F(LangTest, WhatALanguageLacksIsSaidInEnglishAndNoted)
{
    Lang::LoadLanguage("xx");
    EXPECT_EQ(Lang::GetCode(), "xx");
    // Only ids starting with # are noted as missing; the plain text passes through unrecorded.
    EXPECT_EQ(Say("#timer_d") + Say(" plain ") + Say("#unheard_of"), "d plain #unheard_of");
    EXPECT_THAT(Lang::MissingIds(), testing::ElementsAre("#timer_d", "#unheard_of"));
}

TEST_F(LangTest, TheSystemsLanguageBecomesAGameCode)
{
    for (const auto& [system, code] : {std::pair{"ja", "jp"}, {"id", "in"}, {"uk", "ua"}, {"be", "by"}, {"fi", "en"}}) {
        host.device.facts.language = system;
        EXPECT_EQ(LangUtils::GetLanguageIsoCode(), code);
    }
}

TEST_F(LangTest, LabelsFollowTheLanguageInWordsAndFamily)
{
    SwapFonts::Init();
    Node& node = Scene::Root().AddChild();
    Label& label = node.Add<Label>().SetWeight(FontWeight::SemiBold);
    LangText& text = node.Add<LangText>("#lighthouse");
    EXPECT_EQ(label.Text(), "Lighthouse");

    text.forceUppercase = true;
    // Set and Add do not touch the label at once; the new words appear when the language is
    // loaded. 59 seconds then read as one minute, in capitals.
    text.Set("#timer_2b").Add("seconds", 59);
    EXPECT_EQ(label.Text(), "Lighthouse");
    Lang::LoadLanguage("ru");
    EXPECT_EQ(label.Text(), "1М 0С");

    Lang::LoadLanguage("jp");
    EXPECT_EQ(label.GetFont(), (Font{Font::kJapaneseFamily, FontWeight::SemiBold}));
}

TEST_F(LangTest, LonglishTakesTheTextWithTheMostLetters)
{
    // Letters are counted, not bytes: "три" takes six bytes in UTF-8 but loses to "four". On a
    // tie, as with #b, the earlier table wins, and #d is dropped because the first table lacks it.
    const LangTable english = {{"#a", "four"}, {"#b", "one"}, {"#c", "no"}};
    const LangTable russian = {{"#a", "три"}, {"#b", "два"}, {"#c", "нет"}, {"#d", "лишний"}};
    EXPECT_EQ(Longlish::Build(english, {english, russian}), (LangTable{{"#a", "four"}, {"#b", "one"}, {"#c", "нет"}}));

    Longlish::Load({"en", "xx", "ru", Longlish::kCode});
    EXPECT_EQ(Lang::GetCode(), "longlish");
    EXPECT_EQ(Say("#ferris_wheel"), "Колесо обозрения");
}

TEST_F(LangTest, EveryShippedTextHasItsGlyphsAndClosesItsBlocks)
{
    Label& label = Scene::Root().AddChild().Add<Label>();
    const auto paths = Resources::ListTexts("Lang");
    // Without any files the loops below would pass having checked nothing.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const LangTable table = Lang::ReadTable(std::filesystem::path(path).filename()).value();
        for (const auto& [id, text] : table) {
            EXPECT_FALSE(label.SetText(text).LacksGlyph()) << path << " " << id;
            // Bars come in pairs, so an odd count means a block left open.
            EXPECT_EQ(std::ranges::count(text, '|') % 2, 0) << path << " " << id;
        }
    }
}

} // namespace
} // namespace zelkor
