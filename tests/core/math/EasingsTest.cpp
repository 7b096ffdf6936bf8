/*
 * Compares the numbered easing curves with values worked out from their formulas, and the fast
 * sine with the standard one. Curve turns a plain number into an enumerator, so tests can loop
 * over the curves and also try numbers outside them.
 */
#include "core/math/Easings.h"

#include <array>
#include <cmath>

#include <gtest/gtest.h>

namespace zelkor {
namespace {

float Curve(int number, float p)
{
    return Easings::Interpolate(p, static_cast<Easings::Functions>(number));
}

TEST(Easings, EachFamilyIsItsInCurveMirroredAndJoined)
{
    // At 0.6, from the formulas with the exact sine: quadratic to bounce.
    const std::array in{0.36f, 0.216f, 0.1296f, 0.07776f, 0.41221f, 0.2f, 0.0625f, -0.01931f, -0.35463f, 0.108f};
    for (int family = 0; family < std::ssize(in); ++family) {
        SCOPED_TRACE(family);
        // From 1 on, each family takes three numbers: in, out, in-out. Family 2 starts at 7.
        const int first = 1 + 3 * family;
        const float value = in[family];
        // The tolerance leaves room for the fast sine, which may be off by up to 0.0011.
        EXPECT_NEAR(Curve(first, 0.6f), value, 0.0012);
        // For the quadratic, out at 0.4 is 1 - 0.36 = 0.64. In-out at 0.3 is 0.36 / 2 = 0.18, and
        // at 0.7 it is 0.82.
        EXPECT_NEAR(Curve(first + 1, 0.4f), 1 - value, 0.0012);
        EXPECT_NEAR(Curve(first + 2, 0.3f), value / 2, 0.0012);
        EXPECT_NEAR(Curve(first + 2, 0.7f), 1 - value / 2, 0.0012);
    }
}

TEST(Easings, CurvesRunFromZeroToOneButShakesComeBack)
{
    for (int curve = 0; curve <= 30; ++curve) {
        EXPECT_NEAR(Curve(curve, 0), 0, 1e-5) << curve;
        EXPECT_NEAR(Curve(curve, 1), 1, 1e-5) << curve;
    }
    EXPECT_NEAR(Curve(31, 0.25f), 1, 1e-5);
    EXPECT_NEAR(Curve(31, 1), 0, 1e-5);
    // Numbers past either end of the curves give p back unchanged.
    EXPECT_EQ(Curve(32, 0.3f), 0.3f);
    EXPECT_EQ(Curve(-1, 0.3f), 0.3f);
    // 4 × 0.25 × 0.75 is 0.75; at 2 the same product would be -8, but the result is 0.
    EXPECT_EQ(Easings::PunchParabola(0.25f), 0.75f);
    EXPECT_EQ(Easings::PunchParabola(2), 0);
}

TEST(Easings, TheFastSineStaysNearTheExactOne)
{
    // Almost three half turns each way, so the wrap into one period is covered too.
    for (float x = -9.4f; x < 9.4f; x += 0.01f)
        ASSERT_NEAR(FastTrigonometry::Sin(x), std::sin(x), 0.0011) << x;
}

} // namespace
} // namespace zelkor
