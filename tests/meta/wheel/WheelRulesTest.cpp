/*
 * Checks the rules of the wheel without its window: how a slot is drawn, how wins raise the slot
 * levels and when the extra slot is held back. The fixture sets four slots with small weights, in
 * which a slot's level picks the entry of its count and weight lists. WheelManager does the
 * drawing and raising on levels passed in, while Profile::wheel adds the count of spins.
 */
#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/features/ProfileWheel.h"
#include "meta/wheel/WheelManager.h"
#include "scheme/config/features/WheelData.h"
#include "support/GameData.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;

class WheelRules : public GameTest {
protected:
    WheelRules()
    {
        LoadGameData();
        Cfg::wheel->slots = {{.give = "bucks", .count = {10, 20}, .weight = {6, 1}},
                             {.give = "lifes", .count = {1, 2, 3}, .weight = {3, 3, 3}},
                             {.give = "extra", .count = {2, 1}, .weight = {1, 1}},
                             {.give = "rotator", .count = {1, 2, 3}, .weight = {0, 5, 5}}};
    }
};

TEST_F(WheelRules, DrawsFollowTheWeightsOfTheSlotsLevels)
{
    struct Case {
        std::vector<int> levels;
        bool excludeExtra;
        std::array<double, 4> shares;
    };
    constexpr int kDraws = 20000;
    // With no levels given each slot counts as level 0: weights 6, 3, 1 and 0 of 10. Without the
    // extra slot 9 remain. In the third case level 7 is past the end of the list and uses the last
    // weight, so 1, 3, 1 and 5 make 10.
    for (Case test : {Case{{}, false, {0.6, 0.3, 0.1, 0}}, Case{{0}, true, {6.0 / 9, 3.0 / 9, 0, 0}},
                      Case{{7, 0, 0, 1}, false, {0.1, 0.3, 0.1, 0.5}}}) {
        std::array<double, 4> wins{};
        for (int draw = 0; draw < kDraws; ++draw)
            ++wins.at(WheelManager::Spin(test.levels, test.excludeExtra));
        // A share of zero allows no win at all; the others may differ by 0.02.
        for (size_t slot = 0; slot < wins.size(); ++slot)
            EXPECT_NEAR(wins[slot] / kDraws, test.shares[slot], test.shares[slot] > 0 ? 0.02 : 0) << slot;
    }
}

TEST_F(WheelRules, AWinRaisesItsSlotUpToTheTopAndTheExtraSlotRaisesTheWeakest)
{
    std::vector<int> levels;
    EXPECT_THAT(WheelManager::IncreaseSlotLevels(0, levels), testing::IsEmpty());
    // The empty list was filled up to four slots by the first call. The second finds slot 0 at its
    // top, level 1, and leaves it there.
    WheelManager::IncreaseSlotLevels(0, levels);
    EXPECT_THAT(levels, ElementsAre(1, 0, 0, 0));

    // Two, the count from before its own raise; the second is found a level higher.
    levels = {1, 2, 0, 0};
    EXPECT_THAT(WheelManager::IncreaseSlotLevels(2, levels), testing::UnorderedElementsAre(0, 3));
    // Slot 3, at level 0, is raised first. Then slot 0 is the weakest at level 1; it is named too,
    // but is already at its top.
    EXPECT_THAT(levels, ElementsAre(1, 2, 1, 1));

    levels = {1, 0, 1, 1};
    // At level 1 the extra slot raises one slot, and slot 1 is the weakest.
    EXPECT_THAT(WheelManager::IncreaseSlotLevels(2, levels), ElementsAre(1));
}

TEST_F(WheelRules, TheFirstSpinsAndTheFirstAdSpinsCannotWinTheExtraSlot)
{
    Cfg::wheel->freeSpins = 3;
    Cfg::wheel->extraFreeSpins = 2;
    // This weight makes the extra slot win practically whenever it takes part. Both entries are
    // set, as the slot's level may rise between spins. The result shows two held-back spins among
    // the three free ones and two more among the ad spins.
    Cfg::wheel->slots->at(2).weight = {100'000'000, 100'000'000};
    std::string wins;
    for (int spin = 0; spin < 6; ++spin)
        wins += Profile::wheel.Spin().luckyIndex == 2 ? 'X' : '-';
    EXPECT_EQ(wins, "--X--X");
}

} // namespace
} // namespace zelkor
