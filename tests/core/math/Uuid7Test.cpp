/*
 * Checks the layout, order and short form of time-based ids, with the fake clock held still so
 * that the leading part is predictable.
 */
#include "core/math/Uuid7.h"

#include "support/GameTest.h"

namespace zelkor {
namespace {

using Uuid7Test = GameTest;

TEST_F(Uuid7Test, IdsCarryTheirTimeAndCountUpWithinOneTick)
{
    // The seconds are 6553f100 in hex. The fraction 0.1234567 × 4096 is 505.68, and 505 gives the
    // 1f9 that follows.
    host.clock.now = DateTime::FromUnixSeconds(1'700'000'000) + TimeSpan(1'234'567);
    const std::string first = Uuid7::String();
    const std::string second = Uuid7::String();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first.substr(0, 24), "06553f10-01f9-7adb-8000-");
    // The clock has not moved, so the counter in the fourth group keeps the ids in order.
    EXPECT_EQ(second.substr(0, 24), "06553f10-01f9-7adb-8001-");
    EXPECT_NE(first.substr(24), second.substr(24));
    EXPECT_EQ(Uuid7::String(Uuid7::TimeNs()).substr(0, 24), first.substr(0, 24));
    EXPECT_EQ(Uuid7::String(0), "00000000-0000-0000-0000-000000000000");
}

TEST_F(Uuid7Test, TheShortFormIsBase35)
{
    // 25 digits are enough, as 35 to the 25th exceeds 2 to the 128th. Byte 0x77 carries the
    // version 7 that the rejected id below lacks.
    EXPECT_EQ(Uuid7::Id25(Uuid{1, 2, 3, 4, 5, 6, 0x77, 8, 0x89, 10, 11, 12, 13, 14, 15, 16}),
              "043q0v97imu5qubtcdoc6d26b");
    EXPECT_EQ(Uuid7::Id25(0), std::string(25, '0'));
    EXPECT_THROW(Uuid7::Id25(Uuid{1, 2}), Error);
}

} // namespace
} // namespace zelkor
