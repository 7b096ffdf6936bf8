#pragma once

#include <string>

#include "engine/text/Font.h"

namespace zelkor {

class Label;

/// Gives translated labels the font family of the current language. Each keeps its weight, outline and shadow.
class SwapFonts {
public:
    /// Once, after the first language is loaded.
    static void Init();

    /// Picks the family, and has the language's glyphs made before they are shown.
    static void WhenLanguageChanged();

    static void SwapUI(Label& label);

    /// Back to the family of the first language, as before Init.
    static void Reset() { currentFont = Font::kDefaultFamily; }

private:
    static inline std::string currentFont = Font::kDefaultFamily;
};

} // namespace zelkor
