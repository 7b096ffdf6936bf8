#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 texts, the same in every language.
namespace zelkor::StringUtils {

/// 1234567 gives "1 234 567".
std::string ToDelimiterString(std::int64_t number);

/// Random letters and digits, seeded by the clock: good for telling players apart, not for keeping secrets.
std::string CreatePassword(int length);

std::string FirstCharToUpper(std::string_view text);

/// Cuts at each of the separator characters, and keeps empty pieces. The pieces point into the text.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// A decimal number that fits, with an optional sign and blanks around it.
std::optional<int> TryParseInt(std::string_view text);

} // namespace zelkor::StringUtils
