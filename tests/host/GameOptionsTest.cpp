/*
 * Feeds command lines to the parser that DescribeGameOptions sets up and checks both what it
 * refuses, word for word, and what it stores. Refusal() turns the parser's exception into a value,
 * so that a case is one comparison, with nullopt for arguments that were taken.
 */
#include "host/system/GameOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace zelkor {
namespace {

/// What the parser says of the arguments, which is what the player reads; nothing when it takes them.
std::optional<std::string> Refusal(std::vector<const char*> arguments, GameOptions& options)
{
    CLI::App app;
    DescribeGameOptions(app, options);
    // The parser takes the first argument for the program's name and does not read it as an
    // option.
    arguments.insert(arguments.begin(), "zelkor");
    try {
        app.parse(int(arguments.size()), arguments.data());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        return error.what();
    }
}

TEST(GameOptionsTest, AValueThatCannotServeIsRefusedWithWhatTheOptionTakes)
{
    const auto notASize = [](const char* text) {
        return fmt::format("--size: {} is not a size: give two whole numbers from 1 to 8192, WxH as in 360x640", text);
    };
    // 0 and 8193 lie just outside the range, and 99999999999 does not fit in an int. "-360x640"
    // must be refused as a value and not be mistaken for an option.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--size", "garbage"}, notASize("garbage")},
        {{"--size", "360.5x640"}, notASize("360.5x640")},
        {{"--size", "0x640"}, notASize("0x640")},
        {{"--size", "360x8193"}, notASize("360x8193")},
        {{"--size", "-360x640"}, notASize("-360x640")},
        {{"--size", "+360x640"}, notASize("+360x640")},
        {{"--size", "360x640x2"}, notASize("360x640x2")},
        {{"--size", "360x"}, notASize("360x")},
        {{"--size", "99999999999x640"}, notASize("99999999999x640")},
        {{"--size", ""}, notASize("")},
        {{"--data-dir", ""}, "--data-dir: an empty name is no folder; leave the option out for the default one"},
        {{"--deployment", ""}, "--deployment: an empty name is no file; leave the option out for the shipped one"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(arguments, " ")));
        GameOptions options;
        EXPECT_EQ(Refusal(arguments, options), message);
    }
}

TEST(GameOptionsTest, ASizeIsTwoWholeNumbersInTheirDecimalForm)
{
    // Both ends of the range are allowed. A leading zero does not mean octal: 0360 is 360 and not
    // 240.
    const std::vector<std::pair<const char*, glm::ivec2>> cases = {
        {"360x640", {360, 640}}, {"1x8192", {1, 8192}}, {"8192x1", {8192, 1}}, {"0360x0640", {360, 640}}};
    for (const auto& [text, size] : cases) {
        SCOPED_TRACE(text);
        GameOptions options;
        EXPECT_EQ(Refusal({"--size", text}, options), std::nullopt);
        EXPECT_EQ(options.size, size);
    }
}

} // namespace
} // namespace zelkor
