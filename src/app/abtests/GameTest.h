#pragma once

#include <string_view>

#include "app/abtests/ABTest.h"
#include "engine/time/TimeSpan.h"

namespace zelkor {
struct TestData;
}

namespace zelkor::abtests {

/// The base of the game's A/B tests. It reports their starts and stops, and offers the checks that their rules are
/// made of.
class GameTest : public ABTest {
public:
    /// A group that the "abtests" document forces replaces the drawn one.
    void Start() override;
    /// A subclass calls this first, and then swaps its documents.
    void Activate() override;
    void Stop() override;

protected:
    /// Whether the "abtests" document lets this test run in the player's room and on this platform.
    bool IsRemoteActive() const;
    bool IsTimeFromStartElapsed(TimeSpan span) const;
    static bool IsLevelOrMore(int level);
    static bool IsLevelLessThan(int level);
    /// By the state that the last launch stored.
    static bool NotActiveTest(std::string_view testName);
    static bool IsFirstSession();

    /// Cfg::Replace, or an error that names this test and says why the document stays. A variant that the game does not
    /// have is a warning that names this test.
    void ReplaceDocument(std::string_view source, std::string_view variant) const;

private:
    TestData& activeTestData() const;
};

} // namespace zelkor::abtests
