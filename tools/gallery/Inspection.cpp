#include "gallery/Inspection.h"

#include "support/TestHost.h"

namespace zelkor {

std::set<std::string> FindFaults(TestHost& host)
{
    const auto errors = host.TakeErrors();
    std::set<std::string> faults(errors.begin(), errors.end());
    // The warning stays even where the game catches the error that follows it.
    for (const LogEntry& entry : host.log) {
        if (entry.type == LogType::Warning && entry.text.starts_with("Resource "))
            faults.insert(entry.text);
    }
    return faults;
}

} // namespace zelkor
