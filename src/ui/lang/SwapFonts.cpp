#include "ui/lang/SwapFonts.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "ui/lang/Lang.h"
#include "ui/lang/LangText.h"

namespace zelkor {
namespace {

/// Scores and prices are in no table.
constexpr const char* kNumberLetters = "0123456789+-/:%x";

const char* FamilyOf(const std::string& code)
{
    if (code == "jp")
        return Font::kJapaneseFamily;
    if (code == "ko")
        return Font::kKoreanFamily;
    return Font::kDefaultFamily;
}

} // namespace

void SwapFonts::Init()
{
    LangText::LabelSwapper = &SwapFonts::SwapUI;
    // First, so that the family is right before any text renders again.
    Lang::onLanguageChanged.AddFirst(&SwapFonts::WhenLanguageChanged);
    WhenLanguageChanged();
}

void SwapFonts::WhenLanguageChanged()
{
    currentFont = FamilyOf(Lang::GetCode());

    std::string letters = kNumberLetters;
    for (const auto& [id, text] : Lang::GetTable())
        letters += text;
    for (const FontWeight weight : {FontWeight::ExtraBold, FontWeight::SemiBold})
        GlyphAtlas::QueueWarming(letters, {currentFont, weight});
}

void SwapFonts::SwapUI(Label& label)
{
    label.SetFont({currentFont, label.GetFont().weight});
}

} // namespace zelkor
