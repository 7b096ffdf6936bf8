/*
 * Checks rules that configuration and profile records work out for themselves: whether a condition
 * is met, what a pack gives, how puzzles are grouped, how full the piggy bank is and which tests
 * run. The tests write the player's state straight into the Profile records and then ask the
 * record under test, which reads that shared state when it is called. Changing the level between
 * two questions therefore changes the answer without any reloading.
 */
#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfilePayments.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/ProfileStats.h"
#include "app/profile/ProfileTests.h"
#include "app/profile/features/PuzzleProgress.h"
#include "core/math/DefaultRNG.h"
#include "core/stats/Stats.h"
#include "meta/puzzles/PuzzleManager.h"
#include "scheme/config/ActiveABTestsConfigData.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/PiggyData.h"
#include "scheme/profile/features/ProfilePiggyData.h"
#include "services/stats/events/ProfileBusEvents.h"
#include "support/GameData.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;

// Starts each test with the game's data loaded, since the rules read Cfg and Profile.
class RecordRulesTest : public GameTest {
protected:
    RecordRulesTest() { LoadGameData(); }

    static void SetLevel(int level) { Profile::adventure.data->currentLevel = level; }

    /// A letter is a puzzle's category, in lower case for a small one. Its id is its position.
    static std::vector<std::string> Categories(std::string_view letters)
    {
        // Starts with an empty list, so that the ids are the positions "0", "1" and so on.
        PuzzlesData puzzles;
        for (const char letter : letters) {
            puzzles.list->push_back({.id = std::to_string(puzzles.list->size()),
                                     .category = std::string(1, letter),
                                     .isSmall = letter >= 'a'});
        }
        std::vector<std::string> lines;
        for (const PuzzleCategoryItem& category : puzzles.GetCategories()) {
            // A line reads: category and index, first and last level, the marks, then how much of
            // each puzzle is opened. "A1 1-37 active: 18 1" is a category of two puzzles with 18
            // and 1 opened.
            lines.push_back(fmt::format("{}{} {}-{}{}{}:", category.id, category.index, category.startLevel,
                                        category.endLevel, category.isActive ? " active" : "",
                                        category.isLocked ? " locked" : ""));
            for (const MainPuzzleItemData& item : *category.items)
                lines.back() += fmt::format(" {}", item.opened);
        }
        return lines;
    }
};

TEST_F(RecordRulesTest, AComplexityRuleCountsFailsOrWins)
{
    Profile::adventure.data->currentLevelFails = 3;
    Profile::adventure.data->winStreakAfterRevive = 2;
    // The rule is met through either count alone: three fails here, two wins in the next line.
    EXPECT_TRUE(DynamicComplexityRuleData{.lose = 3}.MeetRequirements());
    EXPECT_TRUE(DynamicComplexityRuleData{.win = 2}.MeetRequirements());
    // The outer parentheses keep the macro from splitting its argument at the comma between the
    // braces. Neither count is reached: 2 wins of 3, and 3 fails of 4.
    EXPECT_FALSE((DynamicComplexityRuleData{.win = 3, .lose = 4}.MeetRequirements()));
    // A rule that asks for nothing is not met, even though the player has both fails and wins.
    EXPECT_FALSE(DynamicComplexityRuleData{}.MeetRequirements());
}

TEST_F(RecordRulesTest, APackIsOfferedWhileAllItsConditionsHold)
{
    SetLevel(5);
    Profile::events.data->started = {"opened"};
    Profile::events.StartPeriod("running", 60);
    Profile::payments.AddPurchase("taken");
    // The first case shows that empty conditions are no obstacle, the second that both level
    // bounds are inclusive. The others each break a single condition; in the last, one purchase
    // out of the list is enough.
    const std::pair<const char*, bool> cases[] = {
        {R"({"openEvent": "", "period": "", "notBought": []})", true},
        {R"({"minLevel": 5, "maxLevel": 5, "openEvent": "opened", "period": "running", "notBought": ["other"]})", true},
        {R"({"minLevel": 6})", false},
        {R"({"maxLevel": 4})", false},
        {R"({"openEvent": "other"})", false},
        {R"({"period": "other"})", false},
        {R"({"notBought": ["other", "taken"]})", false},
    };
    for (const auto& [json, isMet] : cases)
        EXPECT_EQ(JsonUtils::FromJsonString<PackRequirementsData>(json)->IsMet(), isMet) << json;
}

TEST_F(RecordRulesTest, APackGivesItsItemsAndActions)
{
    // One list takes the notes of all three listeners, so that the order between them is checked
    // as well.
    std::vector<std::string> heard;
    Stats::Add<AccureItemsEvent>(
        {WholeRun(), [&](const AccureItemsEvent& grant) {
             heard.push_back(fmt::format("{} {} {} {}", grant.id, grant.count, grant.source, grant.accuralType));
         }});
    Profile::items.onChanged.Add({WholeRun(), [&] { heard.emplace_back("changed"); }});
    Profile::settings.onAdsChanged.Add({WholeRun(), [&] { heard.emplace_back("ads off"); }});

    const BankPackData pack{.items = {{"bucks", 500}, {"lifes", 3}}, .actions = {"removeAds"}};
    pack.Give();
    // Giving again adds the items a second time, 500 + 500 bucks and 3 + 3 lifes. The ads are
    // already off by then, so onAdsChanged stays silent, while onChanged fires once for each call
    // and after both items.
    pack.Give();
    EXPECT_EQ(Profile::items.GetCount("bucks"), 1000);
    EXPECT_EQ(Profile::items.GetCount("lifes"), 6);
    EXPECT_TRUE(Profile::settings.data->adsDisabled);
    EXPECT_THAT(heard, ElementsAre("bucks 500 iap bought", "lifes 3 iap bought", "changed", "ads off",
                                   "bucks 500 iap bought", "lifes 3 iap bought", "changed"));

    heard.clear();
    // Null lists give nothing, and without items not even onChanged may fire.
    const BankPackData empty{.items = nullptr, .actions = nullptr};
    empty.Give();
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(RecordRulesTest, PuzzlesAreGroupedByCategoryInFours)
{
    SetLevel(20);
    PuzzleManager::currentState = PuzzleStateData{.puzzleData = {.id = "1"}};
    // A large puzzle takes 18 levels and a small one 8, so two As run from 1 to 37 and the b from
    // there to 45. At level 20 the first puzzle has all its 18 opened and the second, which starts
    // at 19, has 1. The b starts beyond the player's level and is locked.
    EXPECT_THAT(Categories("AAb"), ElementsAre("A1 1-37 active: 18 1", "b2 37-45 locked: 0"));
    // The active category is the one that holds the current puzzle, here the B with the id "1".
    EXPECT_THAT(Categories("ABA"), ElementsAre("A1 1-37: 18 0", "B2 19-37 active: 1"));

    PuzzleManager::currentState = nullptr;
    // A category takes four puzzles, 1 + 4 * 18 = 73, and the fifth opens a second one of the same
    // letter. With no current puzzle the last category is the active one, though the player's
    // level lies in the first.
    EXPECT_THAT(Categories("AAAAA"), ElementsAre("A1 1-73: 18 1 0 0", "A2 73-91 active: 0"));
    Profile::puzzleDeprecated.data->freezeLevel = 18;
    EXPECT_THAT(Categories("AA"), ElementsAre("A1 1-37 active: 18 1"));
    // The first puzzle ends at level 19. A freezeLevel of 18 still keeps it; one of 19 drops it,
    // and a list of only that puzzle then gives no category at all.
    Profile::puzzleDeprecated.data->freezeLevel = 19;
    EXPECT_THAT(Categories("AA"), ElementsAre("A1 19-37 active: 1"));
    EXPECT_THAT(Categories("A"), testing::IsEmpty());
}

TEST_F(RecordRulesTest, APuzzlesOrderIsSeededByItsIdAndThePlayer)
{
    Profile::stats.data->uniqueHash = "Ab3dEf7h";
    // The seed is the puzzle's id followed by the player's hash, so a change to either, or to
    // their order, would reshuffle puzzles already begun.
    EXPECT_EQ(PuzzleItemData{.id = "reef"}.GetRNG().FloatRandom(), DefaultRNG::FromSeed("reefAb3dEf7h").FloatRandom());
}

TEST_F(RecordRulesTest, ThePiggyFillsWithTheLevelsUpToItsCap)
{
    // The record's own defaults replace the loaded document, so the numbers below do not depend on
    // the build's configuration.
    Cfg::piggy = PiggyData{};
    const auto at = [](const ProfilePiggyData& piggy, int level) {
        SetLevel(level);
        return std::tuple(piggy.GetBucksPrevious(), piggy.GetBucks(), piggy.CanBuy(), piggy.IsFull());
    };
    // Each level adds 30: level 39 gives 290 + 9 * 30 = 560. Level 40 would give 590 and is cut to
    // the cap of 580, while the previous amount is still 560.
    const ProfilePiggyData first{.startLevel = 30, .startBucks = 290};
    EXPECT_EQ(at(first, 29), std::tuple(230, 260, false, false));
    EXPECT_EQ(at(first, 30), std::tuple(260, 290, true, false));
    EXPECT_EQ(at(first, 39), std::tuple(530, 560, true, false));
    EXPECT_EQ(at(first, 40), std::tuple(560, 580, true, true));

    // Just broken, it holds nothing, and the count up after the next level starts below that.
    EXPECT_EQ(at({.startLevel = 30}, 30), std::tuple(-30, 0, false, false));
    EXPECT_EQ(at({.startLevel = 30}, 31), std::tuple(0, 30, false, false));
    // Nor does a bank that a save says was started on a later level than the player's hold a debt.
    EXPECT_EQ(std::get<1>(at({.startLevel = 1000}, 50)), 0);
    // Thirty for each of 99,999,999 levels comes to 2,999,999,970, more than a 32-bit int can
    // hold, and the result must still be 0.
    EXPECT_EQ(std::get<1>(at({.startLevel = 100000000, .startBucks = 5}, 1)), 0);
    Cfg::piggy->buyFromBucks = 0;
    // The level difference gives -28,500, yet with a threshold of 0 the bank can be bought, so the
    // comparison must use the amount already raised to 0.
    EXPECT_TRUE(std::get<2>(at({.startLevel = 1000}, 50)));
}

TEST_F(RecordRulesTest, TestsAreFilteredByRoomAndPlatform)
{
    const auto active = [] {
        return JsonUtils::FromJsonString<ActiveABTestsConfigData>(R"({"list": [
            {"name": "any"}, {"name": "any"}, {"name": "listed", "rooms": "3,5"}, {"name": "ten", "rooms": "10"},
            {"name": "empty", "rooms": ""}, {"name": "null", "rooms": null},
            {"name": "elsewhere", "platforms": "ios"}, {"name": "here", "platforms": "ios,linux"}]})")
            ->GetActiveTests();
    };
    // The repeated name comes out once, and the test for another platform is left out. Rooms that
    // are empty or null keep a test out in all three checks.
    EXPECT_THAT(active(), ElementsAre("any", "listed", "ten", "here"));
    host.remoteConfig.values["room"] = "5";
    EXPECT_THAT(active(), ElementsAre("any", "listed", "here"));
    // The room in the profile goes before the remote one: "listed" drops out although the remote
    // value is still 5.
    Profile::tests.SetRoom(1);
    EXPECT_THAT(active(), ElementsAre("any", "ten", "here"));
}

} // namespace
} // namespace zelkor
