#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/signals/Signal.h"
#include "ui/lang/ILangBlockParser.h"

namespace zelkor {

/// Text by text id.
using LangTable = std::map<std::string, std::string>;

/// Turns a text id and its values into words of the current language. A text may hold blocks between bars, which the
/// parsers of LangParsers.h fill in. What a language lacks is said in English, and what English lacks shows as its id.
class Lang {
public:
    static constexpr const char* kEnglish = "en";

    static void LoadLanguage(std::string newCode);
    static void LoadLanguage(std::string newCode, LangTable table);

    /// The table that ships for a language, or nothing when there is none.
    static std::optional<LangTable> ReadTable(const std::string& tableCode);

    static void RegisterDefaultParsers();
    /// Of two parsers with one name the first stays.
    static void RegisterParser(std::unique_ptr<ILangBlockParser> parser);

    static const std::string& GetCode() { return code; }
    /// Loads the current language when nobody has yet.
    static const LangTable& GetTable();

    /// With its blocks unparsed.
    static std::string GetRaw(const std::string& id);

    /// Null values leave the blocks unparsed.
    static std::string Translate(const std::string& id, const LangValues* values);
    /// The additional values win over the key's own.
    static std::string Translate(const LangKey& key, const LangValues& additionalValues = {});

    /// Translates a value that is a key or a text id; any other stands for itself.
    static std::string GetValue(const LangValue& value, const LangValues* values);

    /// Every text id that was asked of a language that lacks it.
    static const std::set<std::string>& MissingIds() { return missingIds; }
    /// Back to English, with no table loaded and nothing noted as missing.
    static void Reset();

    static inline Signal<> onLanguageChanged;

private:
    static std::string ParseBlock(const std::string& block, const LangValues& values);

    static inline std::string code = kEnglish;
    static inline std::optional<LangTable> map;
    static inline std::map<std::string, std::unique_ptr<ILangBlockParser>> parsers;
    static inline std::set<std::string> missingIds;
};

} // namespace zelkor
