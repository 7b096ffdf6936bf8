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

/// Whether a JSON member with a secret name begins its value where this text ends.
bool EndsInSecretMember(std::string_view text)
{
    for (const char expected : {':', '"'}) {
        text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
        if (!text.ends_with(expected))
            return false;
        text.remove_suffix(1);
    }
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
        const std::string_view after = std::string_view(text).substr(i + 1);
        if (text[i] == '=' && EndsInSecretName(before))
            text.replace(i + 1, ValueLength(after, "&\""), kMask);
        else if (text[i] == '"' && EndsInSecretMember(before))
            text.replace(i + 1, ValueLength(after, "\""), kMask);
    }
    return text;
}

} // namespace zelkor
