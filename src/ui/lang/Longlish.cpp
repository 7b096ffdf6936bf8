/*
 * Reads the tables of the given languages, keeps the longest text for each English id, and
 * installs the result as a language. The codes must include "en", since its table supplies the
 * ids.
 */
#include "ui/lang/Longlish.h"

#include "engine/text/Utf8.h"

namespace zelkor {

void Longlish::Load(const std::vector<std::string>& codes)
{
    LangTable english;
    std::vector<LangTable> tables;
    for (const std::string& code : codes) {
        auto table = Lang::ReadTable(code);
        if (!table)
            continue;
        if (code == Lang::kEnglish)
            english = *table;
        tables.push_back(std::move(*table));
    }
    Lang::LoadLanguage(kCode, Build(english, tables));
}

LangTable Longlish::Build(const LangTable& english, const std::vector<LangTable>& tables)
{
    LangTable result;
    for (const auto& entry : english) {
        std::string& longest = result[entry.first];
        for (const LangTable& table : tables) {
            const auto found = table.find(entry.first);
            // Decoded so as to count characters, as a Cyrillic letter takes two bytes in UTF-8.
            if (found != table.end() && Utf8::Decode(found->second).size() > Utf8::Decode(longest).size())
                longest = found->second;
        }
    }
    return result;
}

} // namespace zelkor
