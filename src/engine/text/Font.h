#pragma once

#include <string>

namespace zelkor {

enum class FontWeight { SemiBold, ExtraBold };

/// Names a font without loading it. A family that is not installed stands for the default one.
struct Font {
    static constexpr const char* kDefaultFamily = "Inter";
    static constexpr const char* kJapaneseFamily = "Noto Sans CJK JP";
    static constexpr const char* kKoreanFamily = "Noto Sans CJK KR";

    std::string family = kDefaultFamily;
    FontWeight weight = FontWeight::ExtraBold;

    bool operator==(const Font&) const = default;
};

} // namespace zelkor
