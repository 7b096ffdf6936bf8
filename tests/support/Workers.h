#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"

/// The coverage preset links it in, to write the counts at exit.
extern "C" void __gcov_dump() __attribute__((weak));

namespace zelkor {

/// Ends a forked child at once, without the destructors of what it shares with its parent, and keeps what a coverage
/// build has counted in it.
[[noreturn]] inline void EndChild(int status)
{
    if (__gcov_dump)
        __gcov_dump();
    _exit(status);
}

/// The game's services are static, so each piece of work gets a process of its own, as many at once as there are cores
/// that this process may run on (`taskset` narrows them).
class Workers {
public:
    void Start(const std::string& name, const std::function<bool()>& work)
    {
        if (names.size() >= kCores)
            AwaitOne();
        const pid_t child = fork();
        if (child < 0)
            throw Error("No process for {}: {}", name, std::strerror(errno));
        if (child == 0)
            EndChild(work() ? 0 : 1);
        names[child] = name;
    }

    /// Returns how many failed.
    int AwaitAll()
    {
        while (!names.empty())
            AwaitOne();
        return failures;
    }

private:
    void AwaitOne()
    {
        int status = 0;
        const pid_t child = wait(&status);
        if (WIFSIGNALED(status))
            fmt::print(stderr, "{}: {}\n", names.at(child), strsignal(WTERMSIG(status)));
        failures += status != 0;
        names.erase(child);
    }

    static size_t CountCores()
    {
        cpu_set_t cores;
        if (sched_getaffinity(0, sizeof(cores), &cores) != 0)
            return std::max(1u, std::thread::hardware_concurrency());
        return size_t(std::max(1, CPU_COUNT(&cores)));
    }

    inline static const size_t kCores = CountCores();

    std::map<pid_t, std::string> names;
    int failures = 0;
};

} // namespace zelkor
