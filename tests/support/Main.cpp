#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/FreshProcess.h"

namespace {

/// The one place where a test, whatever its fixture, gives the process back as it found it.
class FreshProcessAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { process.Restore(); }

    const zelkor::FreshProcess process;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessAfterEachTest);
    return RUN_ALL_TESTS();
}
