#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace zelkor {

class LangValue;
using LangValues = std::map<std::string, LangValue, std::less<>>;

/// A text id ("#menu_adventure_lvl"), or a plain text, with the named values that its blocks read. Copies share their
/// values.
///
///     LangKey("#menu_adventure_lvl").Add("level", 31)
class LangKey {
public:
    LangKey(std::string id);
    LangKey(const char* id) : LangKey(std::string(id)) {}

    /// The key keeps the very map that it is given.
    static LangKey Create(std::string id, std::shared_ptr<LangValues> values = nullptr);

    /// Replaces an earlier value of that name.
    LangKey& Add(const std::string& name, LangValue value);

    std::string id;
    std::shared_ptr<LangValues> values;
};

/// What a block of a text can show or choose by: a number, a text, a text id or another key.
class LangValue {
public:
    LangValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    LangValue(float number);
    LangValue(double number);
    LangValue(std::string text) : value(std::move(text)) {}
    LangValue(const char* text) : value(std::string(text)) {}
    LangValue(LangKey key) : value(std::move(key)) {}

    /// Null when it is something else.
    const LangKey* AsKey() const { return std::get_if<LangKey>(&value); }
    const std::int64_t* AsWholeNumber() const { return std::get_if<std::int64_t>(&value); }

    /// Untranslated: a key gives its id.
    std::string ToString() const;

private:
    std::variant<std::int64_t, std::string, LangKey> value;
};

} // namespace zelkor
