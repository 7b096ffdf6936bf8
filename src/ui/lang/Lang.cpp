/*
 * Keeps one current language in static state and turns ids into text. Translate takes the raw text
 * from GetRaw, cuts it at the bars and passes each block through ParseBlock to the parser
 * registered under its first part. Parsers may call back through GetValue, so translation nests.
 * The table loads on first use, and loading fires onLanguageChanged.
 */
#include "ui/lang/Lang.h"

#include <vector>

#include "core/json/JsonUtils.h"
#include "ui/lang/LangParsers.h"

namespace zelkor {
namespace {

std::vector<std::string> Split(const std::string& text, char separator)
{
    // Starts with one empty piece, so the result has a front even for an empty text, and a text
    // that opens with a bar still has its blocks at the odd places.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

const LangTable& English()
{
    static const LangTable table = Lang::ReadTable(Lang::kEnglish).value_or(LangTable());
    return table;
}

} // namespace

void Lang::Reset()
{
    code = kEnglish;
    map.reset();
    missingIds.clear();
}

void Lang::LoadLanguage(std::string newCode)
{
    LangTable table = newCode == kEnglish ? English() : ReadTable(newCode).value_or(LangTable());
    LoadLanguage(std::move(newCode), std::move(table));
}

void Lang::LoadLanguage(std::string newCode, LangTable table)
{
    code = std::move(newCode);
    map = std::move(table);
    // Fired last, as listeners may translate with the new table at once.
    onLanguageChanged.Fire();
}

std::optional<LangTable> Lang::ReadTable(const std::string& tableCode)
{
    const auto table = JsonUtils::LoadResource<TextMap<std::string>>("Lang/" + tableCode);
    if (!table)
        return std::nullopt;
    return LangTable(table->begin(), table->end());
}

void Lang::RegisterDefaultParsers()
{
    RegisterParser(std::make_unique<KeyParser>());
    RegisterParser(std::make_unique<RuInclineParser>());
    RegisterParser(std::make_unique<RuPluralParser>());
    RegisterParser(std::make_unique<EnPluralParser>());
    RegisterParser(std::make_unique<CountdownParser>());
}

void Lang::RegisterParser(std::unique_ptr<ILangBlockParser> parser)
{
    // Read before the pointer is moved away.
    const std::string name = parser->GetName();
    parsers.try_emplace(name, std::move(parser));
}

const LangTable& Lang::GetTable()
{
    if (!map) {
        // Parsers kept from before a Reset stay, because registering a name twice changes nothing.
        RegisterDefaultParsers();
        LoadLanguage(code);
    }
    return *map;
}

std::string Lang::GetRaw(const std::string& id)
{
    const LangTable& table = GetTable();
    if (const auto found = table.find(id); found != table.end())
        return found->second;
    // Plain text stands for itself and is not noted as missing.
    if (!id.starts_with('#'))
        return id;

    missingIds.insert(id);
    const auto found = English().find(id);
    return found == English().end() ? id : found->second;
}

std::string Lang::Translate(const std::string& id, const LangValues* values)
{
    if (!values)
        return GetRaw(id);

    std::string text;
    bool isBlock = false;
    // Pieces alternate between plain text and block: "Level |key:level|!" gives "Level ",
    // "key:level" and "!".
    for (const std::string& piece : Split(GetRaw(id), '|')) {
        text += isBlock ? ParseBlock(piece, *values) : piece;
        isBlock = !isBlock;
    }
    return text;
}

std::string Lang::Translate(const LangKey& key, const LangValues& additionalValues)
{
    if (additionalValues.empty())
        return Translate(key.id, key.values.get());

    // A copy, since the key's map is shared with the key's copies. The insert below skips names
    // that are already there.
    LangValues values = additionalValues;
    values.insert(key.values->begin(), key.values->end());
    return Translate(key.id, &values);
}

std::string Lang::GetValue(const LangValue& value, const LangValues* values)
{
    if (const LangKey* key = value.AsKey())
        return values ? Translate(*key, *values) : Translate(*key);

    const std::string text = value.ToString();
    return text.starts_with('#') ? Translate(text, values) : text;
}

std::string Lang::ParseBlock(const std::string& block, const LangValues& values)
{
    const std::vector<std::string> parts = Split(block, ':');
    const auto parser = parsers.find(parts.front());
    // A block that no parser knows gets its bars back and shows as written.
    return parser == parsers.end() ? "|" + block + "|" : parser->second->ParseBlock(block, parts, values);
}

} // namespace zelkor
