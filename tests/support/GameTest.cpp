/*
 * Fails a test for logged errors that it did not claim, and plays earlier runs of the game in
 * forked processes. A child writes the clock, the device's seed and its text to a report file, and
 * the parent takes them over into its own host. Writer and reader must agree on the order of the
 * fields.
 */
#include "support/GameTest.h"

#include <cstdio>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "support/Workers.h"

namespace zelkor {

// The host is a member and outlives this body, so its errors can still be taken here.
GameTest::~GameTest()
{
    FailOnErrors();
}

void GameTest::ExpectError(std::string_view part)
{
    EXPECT_GT(host.TakeErrors(part), 0) << "No error was logged that holds: " << part;
}

void GameTest::FailOnErrors()
{
    for (const std::string& error : host.TakeErrors())
        ADD_FAILURE() << "Unexpected in the log: " << error;
}

std::string GameTest::RunInChild(const std::function<std::string()>& run)
{
    if (game.FrameCount() > 0)
        throw Error("An earlier run must come before this run's first frame");

    const TemporaryFolder folder;
    const auto report = folder.Path() / "report";
    // Text left in the buffers would be copied by the fork and could come out twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        LiveAsChild(run, report);

    int status = 0;
    // The report is written after the run, so a missing one means that the run did not reach its
    // end.
    if (child < 0 || waitpid(child, &status, 0) != child || !std::filesystem::exists(report))
        throw Error("The earlier run crashed, with wait status {}", status);
    EXPECT_EQ(status, 0) << "The earlier run failed";

    std::istringstream stream(files::Read(report).value());
    std::int64_t utcOffset = 0;
    stream >> host.clock.now.ticks >> utcOffset >> host.device.seed;
    // Skips the one space after the seed, so that the text keeps its own leading blanks.
    stream.ignore();
    host.clock.utcOffset = TimeSpan(utcOffset);
    host.ReopenPreferences();
    return {std::istreambuf_iterator(stream), {}};
}

void GameTest::LiveAsChild(const std::function<std::string()>& run, const std::filesystem::path& report)
{
    Guarded([&] {
        const std::string text = run();
        if (!endsByKill)
            game.Close();
        // The seed goes on too, or every run would draw the same ids.
        files::Replace(report, fmt::format("{} {} {} {}", host.clock.now.ticks, host.clock.utcOffset.count(),
                                           host.device.seed, text));
    });
    // Makes failures of the logged errors before HasFailure decides the exit status, through which
    // the parent learns of them.
    FailOnErrors();
    std::fflush(nullptr);
    // No destructors: the data folder is the parent's.
    EndChild(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

} // namespace zelkor
