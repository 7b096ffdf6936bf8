#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/TestHost.h"

namespace zelkor {

/// The fixture of every test that needs a host. An error or an exception in the log fails the test unless it is claimed
/// with ExpectError.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    /// Claims the errors logged so far that hold the text, and fails when there is none.
    void ExpectError(std::string_view part);

    /// Plays a whole earlier run of the game in a process of its own, since the game's services are static. Call it
    /// before this process has started the game or a thread, as often as needed. The run's failures fail the test. It
    /// ends as closing the window does; the clock, the data folder and the text that it may return are all that come
    /// back from it.
    template <std::invocable Run>
    std::string EarlierRun(Run run)
    {
        return RunInChild([&]() -> std::string {
            if constexpr (std::is_void_v<std::invoke_result_t<Run>>) {
                run();
                return {};
            } else {
                return run();
            }
        });
    }

    /// Makes the earlier run that calls it end as a crash does: with no pause and no flush.
    void EndByKill() { endsByKill = true; }

    TestHost host;
    Driver game{host};

private:
    std::string RunInChild(const std::function<std::string()>& run);
    [[noreturn]] void LiveAsChild(const std::function<std::string()>& run, const std::filesystem::path& report);
    void FailOnErrors();

    bool endsByKill = false;
};

} // namespace zelkor
