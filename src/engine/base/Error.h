#pragma once

#include <exception>
#include <stdexcept>

#include <fmt/core.h>

namespace zelkor {

/// Something the game's rules cannot go on from. It travels up to the engine, which logs it and finishes the frame.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)))
    {
    }
};

/// Logs the exception that is being handled. Only for use inside a catch block.
void LogCurrentException();

/// Wraps every call from the engine into the game, so that one failing hook does not take the frame with it.
template <class Call>
void Guarded(Call&& call)
{
    try {
        call();
    } catch (...) {
        LogCurrentException();
    }
}

} // namespace zelkor
