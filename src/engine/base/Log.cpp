#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <vector>

namespace zelkor {
namespace {

/// A listener that logs in answer to every entry would otherwise never let Write return.
constexpr size_t kMostEntriesPerWrite = 16;

std::vector<Handler<const LogEntry&>> listeners;
std::deque<LogEntry> pending;

void Deliver(const LogEntry& entry)
{
    for (const auto& listener : std::vector(listeners)) {
        try {
            listener(entry);
        } catch (const std::exception& exception) {
            std::fprintf(stderr, "A log listener failed: %s\n", exception.what());
        }
    }
}

} // namespace

void Log::Write(LogType type, std::string text)
{
    if (!isEnabled && !isForced && (type == LogType::Message || type == LogType::Warning))
        return;

    const bool isDelivering = !pending.empty();
    pending.push_back({type, std::move(text)});
    if (isDelivering)
        return;

    for (size_t i = 0; i < std::min(pending.size(), kMostEntriesPerWrite); ++i)
        Deliver(pending[i]);
    pending.clear();
}

void Log::AddListener(const Handler<const LogEntry&>& listener)
{
    std::erase_if(listeners, [](const auto& known) { return !known; });
    if (std::ranges::find(listeners, listener) == listeners.end())
        listeners.push_back(listener);
}

} // namespace zelkor
