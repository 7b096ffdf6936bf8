#pragma once

#include "engine/base/Log.h"

namespace zelkor {

/// Prints the log to the standard error stream while it lives: plain messages only when verbose, so that a normal run
/// is quiet, and an entry that repeats the one before only once.
class ConsoleLog : public Object {
public:
    explicit ConsoleLog(bool isVerbose);

private:
    void WhenLogged(const LogEntry& entry);

    const bool isVerbose;
    std::string lastText;
};

} // namespace zelkor
