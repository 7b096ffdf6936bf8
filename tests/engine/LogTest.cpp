/*
 * Checks that errors and exceptions are logged with the calls behind them, and messages and
 * warnings without.
 */
#include "engine/base/Log.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

struct LogTest : GameTest {
    // Expects exactly one entry from the call. An empty log gives a blank entry, so that the test
    // fails on its checks instead of reading the back of an empty list.
    LogEntry LoggedBy(const std::function<void()>& call)
    {
        host.log.clear();
        call();
        host.TakeErrors();
        EXPECT_EQ(host.log.size(), 1u);
        return host.log.empty() ? LogEntry() : host.log.back();
    }
};

// A trace has one call to a line and no newline after the last, hence the + 1.
long CallsBehind(const LogEntry& entry)
{
    return entry.stackTrace.empty() ? 0 : std::ranges::count(entry.stackTrace, '\n') + 1;
}

/// Not a tail call, so that each level leaves its own frame.
[[gnu::noinline]] int FailAt(int depth)
{
    if (depth == 0) {
        Log::Error("fails");
        return 0;
    }
    return FailAt(depth - 1) + 1;
}

TEST_F(LogTest, AFailureCarriesTheCallsThatLedToItWhereInformationDoesNot)
{
    EXPECT_EQ(LoggedBy([] { Log::Message("informs"); }).stackTrace, "");
    EXPECT_EQ(LoggedBy([] { Log::Warning("warns"); }).stackTrace, "");

    const LogEntry shallow = LoggedBy([] { FailAt(0); });
    const LogEntry deep = LoggedBy([] { FailAt(5); });
    EXPECT_GT(CallsBehind(shallow), 2);
    // FailAt(5) goes through five more levels before it logs, each a line of its own in the trace.
    EXPECT_EQ(CallsBehind(deep) - CallsBehind(shallow), 5);
    EXPECT_THAT(shallow.stackTrace, testing::Not(testing::HasSubstr("\n\n")));

    // Guarded turns the exception into a log entry, so it does not leave the lambda.
    const LogEntry thrown = LoggedBy([] { Guarded([] { throw Error("throws"); }); });
    EXPECT_EQ(thrown.type, LogType::Exception);
    EXPECT_GT(CallsBehind(thrown), 2);
}

} // namespace
} // namespace zelkor
