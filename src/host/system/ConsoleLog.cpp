/*
 * Registers a listener with the log and prints the entries that pass its filter, one per line.
 */
#include "host/system/ConsoleLog.h"

#include <cstdio>

namespace zelkor {
namespace {

const char* Prefix(LogType type)
{
    switch (type) {
    case LogType::Message: return "";
    case LogType::Warning: return "warning: ";
    case LogType::Exception: return "exception: ";
    default: return "error: ";
    }
}

} // namespace

ConsoleLog::ConsoleLog(bool isVerbose) : isVerbose(isVerbose)
{
    Log::AddListener({this, &ConsoleLog::WhenLogged});
}

void ConsoleLog::WhenLogged(const LogEntry& entry)
{
    if (!isVerbose && (entry.type == LogType::Message || entry.text == lastText))
        return;
    // Only a printed entry is remembered: unless verbose, a warning, a plain message and the same
    // warning again print one line.
    lastText = entry.text;
    std::fprintf(stderr, "%s%s\n", Prefix(entry.type), entry.text.c_str());
}

} // namespace zelkor
