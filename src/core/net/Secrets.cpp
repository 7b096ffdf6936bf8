#include "core/net/Secrets.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace zelkor {
namespace {

constexpr std::string_view kSecretEndings[] = {"key", "token", "secret", "password"};
constexpr std::string_view kMask = "***";
constexpr std::string_view kBlanks = " \t\r\n";

bool EndsInSecretName(std::string_view text)
{
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::any_of(kSecretEndings, [&](std::string_view ending) {
        return text.size() >= ending.size() &&
               std::ranges::equal(text.substr(text.size() - ending.size()), ending, {}, lower);
    });
}

/// Whether the text before a colon ends in the quoted name of a secret JSON member.
bool EndsInSecretMemberName(std::string_view text)
{
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    if (!text.ends_with('"'))
        return false;
    text.remove_suffix(1);
    return EndsInSecretName(text);
}

/// The length of a value, up to the first of `ends` that no backslash escapes.
std::size_t ValueLength(std::string_view text, std::string_view ends)
{
    std::size_t length = 0;
    while (length < text.size() && ends.find(text[length]) == std::string_view::npos)
        length += text[length] == '\\' ? 2 : 1;
    return length;
}

} // namespace

std::string HideSecrets(std::string text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view before = std::string_view(text).substr(0, i);
        if (text[i] == '=' && EndsInSecretName(before)) {
            text.replace(i + 1, ValueLength(std::string_view(text).substr(i + 1), "&\""), kMask);
            continue;
        }
        if (text[i] != ':' || !EndsInSecretMemberName(before))
            continue;

        // A string keeps its quotation marks; a number or a word goes whole. An object or an array is left to the
        // names inside it.
        const std::size_t start = text.find_first_not_of(kBlanks, i + 1);
        if (start == std::string::npos || text[start] == '{' || text[start] == '[')
            continue;
        const bool isString = text[start] == '"';
        const std::size_t value = isString ? start + 1 : start;
        const std::string_view ends = isString ? "\"" : ",}] \t\r\n";
        text.replace(value, ValueLength(std::string_view(text).substr(value), ends), kMask);
    }
    return text;
}

} // namespace zelkor
