/*
 * Runs the small list, map, text, time, colour and node helpers against literal results, mostly at
 * their edges. The tests share the GameTest fixture: its host supplies the clock and device facts
 * that some helpers read, and its game steps frames. What a helper learns from the platform is
 * therefore set in the test itself.
 */
#include "core/utils/ColorUtils.h"
#include "core/utils/ListExtensions.h"
#include "core/utils/MergeUtils.h"
#include "core/utils/PlatformUtils.h"
#include "core/utils/StringExtensions.h"
#include "core/utils/StringUtils.h"
#include "core/utils/TimeExtensions.h"
#include "core/utils/TransformExtensions.h"
#include "core/utils/VectorExtensions.h"
#include "core/values/OrderedMap.h"
#include "engine/layout/ScrollView.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using namespace ListExtensions;
using UtilsTest = GameTest;

TEST_F(UtilsTest, ListsAreSafeAtTheirEdges)
{
    std::vector<int> list{5, 6}, empty;
    // Outside the list At gives int's default, so -1 and 2 both read 0.
    EXPECT_EQ((std::vector{At(list, -1), At(list, 1), At(list, 2)}), (std::vector{0, 6, 0}));
    // AtBounds clamps instead: -1 becomes the first index and 7 the last, which gives 5 and 6.
    EXPECT_EQ((std::vector{AtBounds(list, -1), AtBounds(list, 7)}), list);
    EXPECT_EQ(NextOrFirstAfterElement(list, 5), 6);
    EXPECT_EQ(NextOrFirstAfterElement(list, 6), 5);
    // 9 is not in the list, so the search falls back to the first element.
    EXPECT_EQ(NextOrFirstAfterElement(list, 9), 5);
    EXPECT_EQ(GetRandom(empty), 0);
    // An empty list leaves no index to clamp to, so this throws where GetRandom returns a default.
    EXPECT_THROW(AtBounds(empty, 0), std::out_of_range);
    EXPECT_THROW(RemoveAndGetLast(empty), std::out_of_range);
    EXPECT_THROW(RemoveAndGetRandom(empty), std::out_of_range);
}

TEST_F(UtilsTest, ARandomListIsDrawnFromTheFirstElementsOnly)
{
    // Seed 42 samples 0.668, 0.141 and 0.126.
    const auto list = GenerateList("a", 1, 5);
    // With 3 candidates, 0.668 * 3 is just over 2 and picks a3; 0.141 * 2 = 0.28 picks a1 from the
    // two left, and a2 remains. Asking for 5 thus gives 3. The seed has to be set right before the
    // draw, as any other draw would shift the samples.
    RNG::GetGenerator().SetSeed(42);
    EXPECT_EQ(ToJoinedString(GetRandomList(list, 5, 3), " "), "a3 a1 a2");
    EXPECT_EQ(GetRandomList(list, 4).size(), 4u);
    EXPECT_TRUE(GetRandomList(list, 4, -2).empty());
}

TEST_F(UtilsTest, ALaterMapWinsAMerge)
{
    using Map = OrderedMap<int, int>;
    // Key 7 takes the later map's value but keeps the place it had in the first.
    EXPECT_EQ(ToJoinedString(MergeUtils::Merge(Map{{7, 1}, {2, 1}}, Map{{7, 2}}), ";"), "[7, 2];[2, 1]");
}

TEST_F(UtilsTest, TextsAreGroupedAndRespelled)
{
    EXPECT_EQ(StringUtils::ToDelimiterString(-999), "-999");
    EXPECT_EQ(StringUtils::ToDelimiterString(1000), "1 000");
    EXPECT_EQ(StringUtils::ToDelimiterString(-123456789), "-123 456 789");
    // The first letter is a Cyrillic one of two bytes, so changing the first byte alone would not
    // do.
    EXPECT_EQ(StringUtils::FirstCharToUpper("кeys"), "Кeys");
    EXPECT_EQ(StringExtensions::ToSnakeCase("LevelExit2"), "level_exit2");
    EXPECT_EQ(StringExtensions::FromSnakeToCamel("_AB__test"), "abTest");
    EXPECT_EQ(StringExtensions::FromSnakeToTitle("ab_test"), "AbTest");
    EXPECT_EQ(StringUtils::TryParseInt(" +12 "), 12);
    // The last text is one above the largest 32-bit int, so it is refused rather than wrapped.
    for (const char* bad : {"", "+-1", "1x", "2147483648"})
        EXPECT_FALSE(StringUtils::TryParseInt(bad)) << bad;
}

TEST_F(UtilsTest, UnixTimesAreUniversalAndCutTowardZero)
{
    using namespace TimeExtensions;
    host.clock.utcOffset = 2h;
    EXPECT_EQ(ToUnixTimestamp(Epoch + 1900ms), 1);
    EXPECT_EQ(ToUnixTimestamp(Epoch - 500ms), 0);
    // An unspecified time is read as local: 02:00:03 at an offset of 2 hours is 00:00:03
    // universal.
    EXPECT_EQ(ToUnixMilliseconds(DateTime::FromCivil({1970, 1, 1, 2, 0, 3}, DateTime::Kind::Unspecified)), 3000);
    EXPECT_EQ(SecondsToDateTime(90), Epoch + 90s);
    EXPECT_EQ(TruncateMilliseconds(Epoch + 1900ms), Epoch + 1s);
    // 500 hours are 20 days and 20 hours, which is still January.
    EXPECT_EQ(FirstDayOfMonth(Epoch + 500h), Epoch);
}

TEST_F(UtilsTest, ColoursUnpackAndVectorsTurnAnticlockwise)
{
    // NumberToRGB ignores the top byte, 0x12, and is opaque; NumberToRGBA reads that byte as
    // alpha, here 0.
    EXPECT_EQ(ColorUtils::NumberToRGB(0x12FF0000), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ColorUtils::NumberToRGBA(0x000000FF), (Color{0, 0, 1, 0}));
    EXPECT_NEAR(VectorExtensions::QuadDistance(VectorExtensions::Rotate2D({2, 1}, 90), {-1, 2}), 0, 1e-9);
}

TEST_F(UtilsTest, TheAdvertisingIdIsKeptOnceItIsKnown)
{
    EXPECT_EQ(PlatformUtils::GetAdsId(), "notset");
    // "notset" was not kept, or "first" could not appear; once a real id is known, "second" no
    // longer replaces it.
    for (const char* id : {"first", "second"}) {
        host.device.facts.advertisingId = id;
        EXPECT_EQ(PlatformUtils::GetAdsId(), "first");
    }
}

TEST_F(UtilsTest, ANodeIsMovedBackOntoTheScreen)
{
    Node& parent = Scene::Root().AddChild().SetPosition({40, 0}).SetScale(2);
    Node& hint = parent.AddChild().SetSize({200, 100}).SetScale(0.5f).SetPosition({300, -500});
    // The hint's world centre is (40 + 2 * 300, -1000) and its world scale 2 * 0.5 = 1, so it
    // spans 540 to 740 across and -1050 to -950 up. It moves 200 left and 90 up, until it touches
    // the right and bottom edges.
    TransformExtensions::MoveToFitOnScreen(hint);
    EXPECT_EQ(hint.WorldRect(), (Rect{{340, -960}, {540, -860}}));
}

TEST_F(UtilsTest, AListSnapsToItsTarget)
{
    auto& view = TransformExtensions::Create2dObject<ScrollView>(Scene::Root(), "list");
    view.content = &view.GetNode().AddChild().SetPosition({0, 70});
    // The content ends at the negative of the target's position, whatever its own 70 was before.
    TransformExtensions::SnapTo(view, view.content->AddChild().SetPosition({0, -300}));
    EXPECT_EQ(view.content->Position(), Vec2(0, 300));
}

TEST_F(UtilsTest, ARemovedComponentIsGoneWhileItsNodeStays)
{
    Node& node = Scene::Root().AddChild();
    const Handle<HitArea> area = node.Add<HitArea>();
    node.Remove<HitArea>();
    game.Frame();
    EXPECT_FALSE(area);
    EXPECT_TRUE(node.Components().empty());
}

} // namespace
} // namespace zelkor
