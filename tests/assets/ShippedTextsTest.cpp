/*
 * Compares each language that the game offers with English: the ids must be the same, each text
 * must use the same parameters, and the rendered text must keep no markup and lack no glyph. The
 * parsers and the fonts are set up before the first text is rendered. The English table is read
 * separately and kept, because LoadLanguage changes the current table on each round.
 */
#include <gmock/gmock.h>

#include "app/profile/ProfileSettings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "support/GameTest.h"
#include "ui/lang/Lang.h"
#include "ui/lang/LangText.h"
#include "ui/lang/SwapFonts.h"

namespace zelkor {
namespace {

using Names = std::set<std::string>;

/// The values that a text shows: "level" for "Level |key:level|".
Names ParametersOf(const std::string& text)
{
    constexpr std::string_view kOpening = "|key:";
    Names names;
    for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
        at += kOpening.size();
        // A name ends at the next colon or bar, so whatever follows a second colon is not part of
        // it. With neither left, the rest of the text is taken.
        names.insert(text.substr(at, text.find_first_of(":|", at) - at));
    }
    return names;
}

Names IdsOf(const LangTable& table)
{
    Names ids;
    for (const auto& [id, text] : table)
        ids.insert(id);
    return ids;
}

class ShippedTextsTest : public GameTest {
protected:
    /// With numbers that reach every plural form.
    static void ExpectRenders(const std::string& id, const Names& parameters)
    {
        for (const int number : {1, 2, 5}) {
            LangKey key(id);
            for (const std::string& name : parameters)
                key.Add(name, number);
            const std::string text = Lang::Translate(key);
            EXPECT_NE(text, "");
            // A bar or hash that survives translation is taken as markup that was not replaced.
            EXPECT_EQ(text.find_first_of("|#"), text.npos) << text;
            Label& label = Scene::Root().AddChild().Add<Label>(text);
            LangText::LabelSwapper(label);
            EXPECT_FALSE(label.LacksGlyph()) << text;
        }
    }
};

TEST_F(ShippedTextsTest, EveryLanguageRendersTheEnglishIdsWithTheirParameters)
{
    Lang::RegisterDefaultParsers();
    SwapFonts::Init();
    const LangTable english = Lang::ReadTable(Lang::kEnglish).value();
    for (const std::string& code : ProfileSettings::availableLangs) {
        SCOPED_TRACE(code);
        Lang::LoadLanguage(code);
        // ContainerEq lists the missing and the extra ids when it fails, which plain equality
        // would not.
        EXPECT_THAT(IdsOf(Lang::GetTable()), testing::ContainerEq(IdsOf(english)));
        for (const auto& [id, text] : english) {
            SCOPED_TRACE(id);
            EXPECT_EQ(ParametersOf(Lang::GetRaw(id)), ParametersOf(text));
            ExpectRenders(id, ParametersOf(text));
        }
    }
}

} // namespace
} // namespace zelkor
