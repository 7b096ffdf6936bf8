/*
 * Respells names by splitting at underscores or at capitals. Letters are handled as whole code
 * points, not bytes.
 */
#include "core/utils/StringExtensions.h"

#include "core/utils/StringUtils.h"
#include "engine/text/Utf8.h"

namespace zelkor {
namespace {

std::string JoinSnakeParts(std::string_view text, bool capitaliseFirst)
{
    std::string joined;
    for (const std::string_view part : StringUtils::Split(text, "_")) {
        const std::string lower = Utf8::ToLower(part);
        // Empty pieces leave `joined` empty, so leading underscores do not capitalise a camel
        // name: "_foo_bar" gives "fooBar".
        joined += capitaliseFirst || !joined.empty() ? StringUtils::FirstCharToUpper(lower) : lower;
    }
    return joined;
}

} // namespace

std::string StringExtensions::ToSnakeCase(std::string_view text)
{
    std::string snake;
    for (const char32_t code : Utf8::Decode(text)) {
        const std::string letter = Utf8::Encode({&code, 1});
        const std::string lower = Utf8::ToLower(letter);
        // A capital is a letter that lowering changes, so digits get no underscore, and each
        // capital in a run gets its own: "HTTPCode" gives "h_t_t_p_code".
        if (lower != letter && !snake.empty())
            snake += '_';
        snake += lower;
    }
    return snake;
}

std::string StringExtensions::FromSnakeToCamel(std::string_view text)
{
    return JoinSnakeParts(text, false);
}

std::string StringExtensions::FromSnakeToTitle(std::string_view text)
{
    return JoinSnakeParts(text, true);
}

} // namespace zelkor
