#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/base/Handler.h"

namespace zelkor {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Message = 3, Exception = 4 };

struct LogEntry {
    LogType type = LogType::Message;
    std::string text;
    std::string stackTrace;
};

/// The engine's log. It keeps nothing and prints nothing: the host, the debug console and the tests listen to it.
class Log {
public:
    template <class... Args>
    static void Message(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogType::Message, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogType type, std::string text);

    static void AddListener(const Handler<const LogEntry&>& listener);

    /// While false, messages and warnings are dropped. A failure is never hidden.
    static inline bool isEnabled = true;
    /// Lets the host overrule that.
    static inline bool isForced = false;
};

} // namespace zelkor
