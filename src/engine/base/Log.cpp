#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <vector>

#if __has_include(<execinfo.h>)
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#endif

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

#if __has_include(<execinfo.h>)
/// A function's name where its binary exports it; otherwise the binary and the offset that addr2line takes.
std::string DescribeCall(void* returnAddress)
{
    // The call itself, not the instruction after it.
    const auto address = static_cast<char*>(returnAddress) - 1;
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return fmt::format("{}", static_cast<void*>(address));

    const std::string_view binary = info.dli_fname;
    const auto file = binary.substr(binary.rfind('/') + 1);
    if (!info.dli_sname)
        return fmt::format("{}+{:#x}", file, address - static_cast<char*>(info.dli_fbase));

    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
    return fmt::format("{} in {}", status == 0 ? name.get() : info.dli_sname, file);
}

/// The calls that led to the one that logs, innermost first, one a line.
[[gnu::noinline]] std::string StackTrace()
{
    constexpr int kDeepest = 40;
    // This function and Log::Write.
    constexpr int kOwnCalls = 2;
    void* calls[kDeepest];
    const int count = backtrace(calls, kDeepest);
    std::string trace;
    for (int i = kOwnCalls; i < count; ++i)
        trace += (trace.empty() ? "" : "\n") + DescribeCall(calls[i]);
    return trace;
}
#else
std::string StackTrace()
{
    return {};
}
#endif

} // namespace

void Log::Write(LogType type, std::string text)
{
    if (!isEnabled && !isForced && (type == LogType::Message || type == LogType::Warning))
        return;

    // What went wrong is worth the look at the stack; what only informs is not.
    const bool isFailure = type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
    const bool isDelivering = !pending.empty();
    pending.push_back({type, std::move(text), isFailure ? StackTrace() : std::string()});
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
