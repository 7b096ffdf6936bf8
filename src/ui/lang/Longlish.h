#pragma once

#include <string>
#include <vector>

#include "ui/lang/Lang.h"

namespace zelkor {

/// A pseudo-language made of the longest translation of every text, for checking that labels fit.
class Longlish {
public:
    static constexpr const char* kCode = "longlish";

    /// Builds it from those of the languages that have a table, and makes it the current one.
    static void Load(const std::vector<std::string>& codes);

    /// The longest text for each id of the English table; of equal lengths the earliest.
    static LangTable Build(const LangTable& english, const std::vector<LangTable>& tables);
};

} // namespace zelkor
