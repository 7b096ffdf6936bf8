// Holds the shipped configuration to what it is tuned for. docs/content.md tells how to read the ledger that it prints.

#include <set>

#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/profile/AchievementsProgress.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfilePayments.h"
#include "app/profile/features/ProfilePiggy.h"
#include "cheats/AIController.h"
#include "journeys/LevelJourney.h"
#include "level/LevelController.h"
#include "level/field/LevelField.h"
#include "level/tray/LevelBlock.h"
#include "level/tray/LevelBlocks.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/avatars/AvatarsPanel.h"
#include "meta/starfall/StarfallManager.h"
#include "meta/wheel/WheelManager.h"
#include "meta/wheel/WheelPanel.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/EventsConfigData.h"
#include "scheme/config/features/AchievementsData.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/WheelData.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {
namespace {

using testing::IsSupersetOf;

constexpr int kLevels = 100;
constexpr int kLevelsADay = 15;
/// How often the player looks at the screen, and how many looks are too many for one level or one classic game.
constexpr TimeSpan kGlance = 1s;
constexpr int kMostGlances = 3000;

/// A steady player, who takes every gift, watches the ads that pay, and of the offers takes the starter bundle and the
/// full piggy bank. Moves are the automatic player's, unanimated; all else is tapped and waited for.
class Economy : public LevelJourney {
protected:
    Economy()
    {
        Stats::Add<AccureItemsEvent>(
            {WholeRun(), [this](const AccureItemsEvent& grant) { ledger[grant.source][grant.id] += grant.count; }});
    }

    static int CurrentLevel() { return Profile::adventure.data->currentLevel; }

    void PlayDay()
    {
        const int tomorrow = std::min(CurrentLevel() + kLevelsADay, kLevels + 1);
        while (CurrentLevel() < tomorrow) {
            ReachMenu().Tap("adventureBtn");
            ActUntil([] { return UI::adventureMenuPanel.isShow; });
        }
        ReachMenu().Tap("homeBtn");
        ReachMenu();
        if (TryTap("watchAdBtn"))
            ReachMenu();
        game.Tap("classicBtn");
        ++day;
        ActUntil([] { return UI::classicRecordPanel.isShow || UI::classicGameOverPanel.isShow; });
        game.WaitFor("retryBtn").Tap("retryBtn").WaitFor("backBtn");

        game.Pause().JumpClock(24h - host.clock.now.TimeOfDay() + 12h).Resume().Wait(1s).Tap("backBtn");
        ReachMenu();
    }

    /// Deals with whatever opens, until a menu is left in peace.
    Driver& ReachMenu()
    {
        const auto isInMenu = [&] { return game.CanTap("adventureBtn") && !game.Sees("blockTaps"); };
        ActUntil([&] { return isInMenu() && (game.Frames(2), isInMenu()); });
        return game;
    }

    /// The names of the screens that were seen.
    std::set<std::string> screens;
    /// By source, then by item.
    std::map<std::string, std::map<std::string, int>> ledger;
    /// The level at which each event was first finished.
    std::map<std::string, int> finished;
    /// Where each achievement counted, so that a failure says which level or game moved it, or that none did.
    std::map<std::string, std::vector<std::string>> counted;

private:
    void ActUntil(const std::function<bool()>& isDone)
    {
        for (int glances = 0; !isDone(); ++glances) {
            const Panel& screen = *PanelManager::GetTopPanel();
            if (glances == kMostGlances)
                throw Error("Stuck on {} at level {}", screen.Name(), CurrentLevel());
            screens.insert(screen.Name());
            ActOn(screen);
            game.Frame(kGlance);
            if (StarfallManager::isOngoing && StarfallManager::IsCompleted())
                finished.emplace("starfall", CurrentLevel());
            if (UI::avatarsFinishPanel.isShow)
                finished.emplace("avatars", CurrentLevel());
            NoteAchievements();
        }
    }

    void NoteAchievements()
    {
        const bool isClassic = LevelDriver::IsActive() && LevelDriver::Level().mode == GameMode::Classic;
        for (const auto& achievement : *Cfg::achievements->list) {
            const int count = Profile::achievements.GetProgress(*achievement.name).OrEmpty().value;
            int& last = lastCounts[*achievement.name];
            if (count == last)
                continue;
            counted[*achievement.name].push_back(fmt::format("{} at {}", count - last,
                                                             isClassic ? fmt::format("the classic game of day {}", day)
                                                                       : fmt::format("level {}", CurrentLevel())));
            last = count;
        }
    }

    int day = 0;
    std::map<std::string, int> lastCounts;

    void ActOn(const Panel& screen)
    {
        if (&screen == &UI::levelPanel)
            return Move();
        for (const std::string& button : WishesOn(screen)) {
            if (TryTap(screen.Name() + "/" + button))
                return;
        }
    }

    /// The buttons worth tapping, the best first.
    static Texts WishesOn(const Panel& screen)
    {
        if (&screen == &UI::starterBundlePanel || (&screen == &UI::piggyPanel && Profile::piggy.data->IsFull()))
            return {"buyBtn"};
        if (&screen == &UI::starfallPanel && StarfallManager::CanTakePrize())
            return {};
        if (&screen == &UI::wheelPanel && screen.As<WheelPanel>()->GetState() != WheelState::Idle)
            return {};
        if (&screen != &UI::avatarsPanel)
            return {"getBtn",  "reviveBtn", "adsBtn",  "retryBtn", "doubleBtn",
                    "takeBtn", "okBtn",     "freeBtn", "adBtn",    "closeBtn"};
        if (screen.As<AvatarsPanel>()->state != AvatarPanelState::Calm)
            return {"rewardCloseBtn", "openBtn"};
        return {AvatarsManager::GetDuplicatesCount() >= Cfg::avatars->duplicatesToOpen ? "duplicateBtn" : "backBtn"};
    }

    bool TryTap(const std::string& button)
    {
        const bool canTap = game.CanTap(button);
        if (canTap)
            game.Tap(button);
        return canTap;
    }

    void Move()
    {
        if (!LevelDriver::IsActive() || !LevelDriver::Level().CanDragBlock())
            return;
        if (LevelDriver::Level().spent.empty() && TryBooster())
            return;
        LevelController::skipAnimations = true;
        AIController::DoMove();
        LevelController::skipAnimations = false;
    }

    /// When a piece has no room, the one that the player has most of, or can buy.
    bool TryBooster()
    {
        const BoardMask board = LevelDriver::Level().field->GetMask();
        const auto& tray = LevelDriver::Level().blocks->list;
        const auto misfit = std::ranges::find_if(tray, [&](const LevelBlock* piece) {
            return !piece->IsEmpty() && !board.CanPlaceAnywhere(piece->Shape());
        });
        const std::string booster = std::ranges::max(Texts{"lightning", "rotator", "warehouse"}, {}, &Driver::Items);
        if (misfit == tray.end() ||
            (game.Items(booster) == 0 && game.Items("bucks") < Cfg::bank->exchangePrice->at(booster)))
            return false;

        const int slot = int(misfit - tray.begin());
        if (booster == "lightning")
            return TryTap("boosters/lightning");
        if (!TryTap(booster == "rotator" ? "boosters/rotateBlocks" : "boosters/extraBlock"))
            return false;
        if (booster == "rotator")
            game.Frame(kGlance).Tap(LevelDriver::Piece(slot).GetNode());
        else
            play.Park(slot);
        return true;
    }
};

TEST_F(Economy, AWeekOfSteadyPlayMeetsEverythingAndFinishesBothEvents)
{
    game.StartWith({.pastEventsStarted = false});
    while (CurrentLevel() <= kLevels)
        PlayDay();

    for (const auto& [source, items] : ledger) {
        for (const auto& [item, count] : items)
            fmt::print("{:20}{:5} {}\n", source, count, item);
    }
    for (const char* item : {"bucks", "lifes", "lightning", "rotator", "warehouse"})
        fmt::print("{:20}{:5} {}\n", "left", game.Items(item), item);
    for (const auto& [event, level] : finished)
        fmt::print("{} finished at level {}\n", event, level);

    EXPECT_THAT(screens, IsSupersetOf({"BoosterOpenedPanel", "ReviveTestPanel", "BonusLevelEndedPanel", "RateUsPanel",
                                       "PuzzleCompletedPanel", "WheelPanel", "PiggyPanel", "StarterBundlePanel",
                                       "RemoveAdsPanel", "RemoveAdsPromoPanel"}));
    for (const EventConfigData& event : *Cfg::events->list)
        EXPECT_TRUE(Profile::events.IsEventStarted(*event.id)) << *event.id;
    for (const char* offer : {"starterBundle", "piggy"})
        EXPECT_TRUE(Profile::payments.WasBoughtAtLeastOnce(offer)) << offer;
    EXPECT_TRUE(finished.contains("avatars")) << "by level " << kLevels << "; the ledger above shows what it got";
    EXPECT_TRUE(finished.contains("starfall")) << "by level " << kLevels << "; the ledger above shows what it got";
    for (const auto& achievement : *Cfg::achievements->list) {
        const int count = Profile::achievements.GetProgress(*achievement.name).OrEmpty().value;
        fmt::print("{:20}{:5}\n", *achievement.name, count);
        const std::vector<std::string>& where = counted[*achievement.name];
        const std::string story = fmt::format("{} counted {}", *achievement.name,
                                              where.empty() ? "nowhere" : fmt::format("{}", fmt::join(where, ", ")));
        EXPECT_GE(count, achievement.steps->front()) << story;
        EXPECT_LT(count, achievement.steps->back()) << story;
    }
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
