#pragma once

#include <string>
#include <string_view>

/// Conversions between the ways of spelling a name.
namespace zelkor::StringExtensions {

std::string ToSnakeCase(std::string_view text);
std::string FromSnakeToCamel(std::string_view text);
std::string FromSnakeToTitle(std::string_view text);

} // namespace zelkor::StringExtensions
