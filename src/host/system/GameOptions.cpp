#include "host/system/GameOptions.h"

#include <cctype>
#include <charconv>

#include <CLI/CLI.hpp>

namespace zelkor {
namespace {

constexpr int kLargestWindowSide = 8192;

/// A whole number in decimal, from 1 to the largest side; nothing for any other text.
std::optional<int> ReadSide(std::string_view text)
{
    int side = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    const auto [stop, failure] = std::from_chars(text.data(), end, side);
    if (failure != std::errc() || stop != end || side < 1 || side > kLargestWindowSide)
        return std::nullopt;
    return side;
}

/// Read here rather than by the parser, which takes a number with a leading 0 for octal and says of a fraction only
/// that it is out of range.
std::optional<glm::ivec2> ReadSize(std::string_view text)
{
    const auto cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = ReadSide(text.substr(0, cross));
    const auto height = ReadSide(text.substr(cross + 1));
    if (!width || !height)
        return std::nullopt;
    return glm::ivec2(*width, *height);
}

std::string RefuseSize(const std::string& text)
{
    if (ReadSize(text))
        return "";
    return fmt::format("{} is not a size: give two whole numbers from 1 to {}, WxH as in 360x640", text,
                       kLargestWindowSide);
}

/// An empty name would quietly stand for the default.
CLI::Validator NotEmpty(std::string_view refusal)
{
    return {[refusal](const std::string& text) { return text.empty() ? std::string(refusal) : ""; }, ""};
}

} // namespace

void DescribeGameOptions(CLI::App& app, GameOptions& options)
{
    app.add_option("--data-dir", options.dataFolder, "Where the game is saved (default: $XDG_DATA_HOME/zelkor)")
        ->check(NotEmpty("an empty name is no folder; leave the option out for the default one"))
        ->type_name("FOLDER");
    app.add_option("--deployment", options.deployment, "Addresses and keys to use over the shipped ones")
        ->check(NotEmpty("an empty name is no file; leave the option out for the shipped one"))
        ->type_name("FILE");
    const auto setSize = [&](const std::string& text) { options.size = ReadSize(text); };
    app.add_option_function<std::string>("--size", setSize, "The window's size (default: fits the screen)")
        ->check(RefuseSize, "")
        ->type_name("WxH");
    app.add_flag("--verbose", options.isVerbose, "Print the whole log, not only warnings and errors");
    app.add_flag("--error-dialog", options.wantsErrorDialog,
                 "If the game cannot start, or cannot save as it closes, say why in a dialog too");
}

} // namespace zelkor
