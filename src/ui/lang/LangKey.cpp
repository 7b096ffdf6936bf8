/*
 * Builds keys that hold a value map from the start, so that Add can write without a null check.
 */
#include "ui/lang/LangKey.h"

#include <fmt/core.h>

namespace zelkor {

LangKey::LangKey(std::string id) : id(std::move(id)), values(std::make_shared<LangValues>()) {}

LangKey LangKey::Create(std::string id, std::shared_ptr<LangValues> values)
{
    LangKey key(std::move(id));
    if (values)
        key.values = std::move(values);
    return key;
}

LangKey& LangKey::Add(const std::string& name, LangValue value)
{
    values->insert_or_assign(name, std::move(value));
    return *this;
}

// Kept as text, so AsWholeNumber is null for it. Formatting it as a float gives "0.1" rather than
// the longer digits of a widened double.
LangValue::LangValue(float number) : value(fmt::format("{}", number)) {}

LangValue::LangValue(double number) : value(fmt::format("{}", number)) {}

std::string LangValue::ToString() const
{
    if (const LangKey* key = AsKey())
        return key->id;
    if (const std::int64_t* number = AsWholeNumber())
        return std::to_string(*number);
    return std::get<std::string>(value);
}

} // namespace zelkor
