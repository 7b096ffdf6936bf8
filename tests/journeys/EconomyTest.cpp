// Holds the shipped configuration to what it is tuned for. docs/content.md tells how to read the ledger that it prints.

#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "journeys/LevelJourney.h"
#include "meta/wheel/WheelManager.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/features/WheelData.h"
#include "support/EconomyWeek.h"

namespace zelkor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The week's play and its rules are in EconomyWeek, which the level maker holds a new first pack to as well.
class Economy : public LevelJourney {};

TEST_F(Economy, AWeekOfSteadyPlayMeetsEverythingAndFinishesBothEvents)
{
    EconomyWeek week(game);
    const WeekOutcome outcome = week.Play();
    EconomyWeek::Print(outcome);
    for (const std::string& breach : EconomyWeek::Breaches(outcome))
        ADD_FAILURE() << breach;
}

TEST_F(Economy, ABreachOfTheWeeksRulesNamesItsLevelOrSourceAndTheRule)
{
    WeekOutcome outcome;
    outcome.screens = {"BoosterOpenedPanel",   "ReviveTestPanel",    "BonusLevelEndedPanel", "RateUsPanel",
                       "PuzzleCompletedPanel", "WheelPanel",         "PiggyPanel",           "StarterBundlePanel",
                       "RemoveAdsPanel",       "RemoveAdsPromoPanel"};
    outcome.eventsStarted = {{"avatars", true}, {"starfall", true}};
    outcome.offersBought = {{"starterBundle", true}, {"piggy", true}};
    outcome.finished = {{"avatars", 60}, {"starfall", 80}};
    outcome.achievements = {{"completeLevels", {12, 10, 500, {"12 at level 1"}}}};
    EXPECT_THAT(EconomyWeek::Breaches(outcome), IsEmpty());

    outcome.screens.erase("RateUsPanel");
    outcome.offersBought["piggy"] = false;
    outcome.finished.erase("starfall");
    outcome.achievements["recordBeatCount"] = {0, 1, 30, {}};
    outcome.achievements["useLightning"] = {40, 5, 40, {"30 at level 7", "10 at the classic game of day 2"}};
    EXPECT_THAT(
        EconomyWeek::Breaches(outcome),
        ElementsAre(HasSubstr("the screen RateUsPanel is never shown"), HasSubstr("the offer piggy is never bought"),
                    HasSubstr("the event starfall does not finish by level 100"),
                    "recordBeatCount counts 0 in the week, below its first step 1: counted nowhere",
                    "useLightning counts 40 in the week, reaching its last step 40: counted 30 at level 7, 10 at "
                    "the classic game of day 2"));
}

TEST_F(Economy, ASpinIsWorthMoreThanAnAdAndLessThanABoosterAndEachBoosterAboutAsMuch)
{
    constexpr int kDays = 1000;
    game.StartWith({});
    const auto& prices = *Cfg::bank->exchangePrice;
    const int cheapest = std::ranges::min(prices, {}, [](const auto& price) { return price.second; }).second;
    const int spinsADay = Cfg::wheel->freeSpins + Cfg::wheel->adSpins;

    // In bucks, by item.
    std::map<std::string, int> worth;
    for (int day = 0; day < kDays; ++day) {
        std::vector<int> levels;
        for (int spin = 1; spin <= spinsADay; ++spin) {
            const int index = WheelManager::Spin(levels, false);
            const WheelSlotData& slot = Cfg::wheel->slots->at(index);
            // A life has no price, and counts as the cheapest booster.
            if (slot.IsItem())
                worth[*slot.give] +=
                    slot.GetCount(levels[index]) * (slot.give == "bucks" ? 1 : prices.ValueOr(*slot.give, cheapest));
            WheelManager::IncreaseSlotLevels(index, levels);
        }
    }
    int bucks = 0;
    for (const auto& [item, value] : worth) {
        fmt::print("{:10}{:5} bucks a day\n", item, value / kDays);
        bucks += value;
    }
    const int aSpin = bucks / kDays / spinsADay;
    fmt::print("A spin is worth {} bucks\n", aSpin);
    EXPECT_GT(aSpin, Cfg::bank->watchAd->items->at("bucks"));
    EXPECT_LT(aSpin, cheapest);

    // Each booster is worth about as much as the others, so the dearer ones are won less often.
    std::vector<int> boosters;
    for (const auto& [item, price] : prices)
        boosters.push_back(worth.at(item));
    EXPECT_LT(double(std::ranges::max(boosters)) / std::ranges::min(boosters), 1.5) << testing::PrintToString(boosters);
}

} // namespace
} // namespace zelkor
