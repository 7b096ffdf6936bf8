#pragma once

#include <functional>
#include <vector>

namespace zelkor {

/// What the game holds for the whole process, kept as it was when the process began and put back on request: the
/// scene and the scheduler, the configuration, the flags, the profile, the screens and the managers' state. The test
/// binary puts it back after every test, whatever the fixture, so that each finds the process as the first did. Assets
/// that are only ever read stay loaded. Make it before the first test.
class FreshProcess {
public:
    FreshProcess();

    void Restore() const;

private:
    template <class T>
    void Keep(T& field)
    {
        restorers.push_back([&field, first = field] { field = first; });
    }

    std::vector<std::function<void()>> restorers;
};

} // namespace zelkor
