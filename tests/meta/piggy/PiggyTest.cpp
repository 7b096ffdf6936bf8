/*
 * Follows the piggy bank from being found through filling and breaking to the next one. Its
 * content follows from the levels gained since it began, and the limits set in the fixture decide
 * when it opens its window, can be broken and is full. Levels are won through ReturnFromWonLevel
 * or written straight into the profile. The results are read from the labels, the player's bucks
 * and the saved state, also after a restart or a kill.
 */
#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/features/ProfilePiggy.h"
#include "core/json/JsonUtils.h"
#include "engine/text/Label.h"
#include "meta/bank/BankPanel.h"
#include "meta/piggy/PiggyPanel.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/features/PiggyData.h"
#include "scheme/profile/features/ProfilePiggyData.h"
#include "support/GameData.h"
#include "support/GameTest.h"
#include "support/Menus.h"
#include "ui/UI.h"
#include "ui/lang/LangText.h"

namespace zelkor {
namespace {

class Piggy : public GameTest {
protected:
    /// Found at level 10 with 50, breakable from level 12, and full at level 14.
    Piggy()
    {
        // With these numbers level 10 holds 50, level 11 75, level 12 100, level 13 125, and level
        // 14 would hold 150 but is capped at 140. The override is in place before any test starts
        // the game.
        OverrideDocument<PiggyData>(host, "piggy", [](PiggyData& piggy) {
            piggy.minLevel = 10;
            piggy.startBucks = 50;
            piggy.bucksPerLevel = 25;
            piggy.buyFromBucks = 100;
            piggy.maxBucks = 140;
        });
        OverrideDocument<AdsConfigData>(host, "ads", [](AdsConfigData& ads) { ads.removeAdTip = kEmpty; });
    }

    /// Returns the state in which the window opened by itself, or nothing.
    std::string WinLevel()
    {
        // The window is closed first, so if it is shown after the win it must have opened by
        // itself. The level goes up by one with each call.
        UI::piggyPanel.Close();
        ReturnFromWonLevel(game).Wait(5s);
        return UI::piggyPanel.isShow ? UI::piggyPanel.As<PiggyPanel>()->desc->key->id : "";
    }

    std::string Total(const std::string& where) { return game.Text(where + "/bucksLabel"); }
};

TEST_F(Piggy, IsFoundFillsAndBreaksAcrossARestart)
{
    EarlierRun([&] {
        StartInMenu(game, {.level = 9});
        EXPECT_FALSE(game.Sees("piggyBtn"));
        EXPECT_EQ(WinLevel(), "#piggy_desc_found");
        EXPECT_EQ(Total("PiggyPanel"), "50");
        EXPECT_TRUE(game.Sees("eyesClosed") && !game.Sees("PiggyPanel/buyBtn"));

        ReturnFromWonLevel(game.Tap("PiggyPanel/closeBtn"));
        // Right after the return the button still shows the old total. It counts up to 75 within
        // the following 5 seconds.
        EXPECT_EQ(Total("piggyBtn"), "50");
        game.Wait(5s);
        EXPECT_EQ(Total("piggyBtn"), "75");
        // At level 12 the bank holds 100 and can be broken, but that alone opens no window; the
        // player has to tap the button.
        EXPECT_EQ(WinLevel(), "");
        game.Tap("piggyBtn");
        EXPECT_TRUE(game.Sees("eyesOpened") && game.Sees("PiggyPanel/buyBtn") && !game.Sees("bgFull"));
    });

    game.Start();
    EXPECT_FALSE(game.Sees("PiggyPanel"));
    // These two wins lead to level 13 with 125 and level 14 with 140, so the second reports a full
    // bank. A further win must not report it again.
    EXPECT_EQ(WinLevel(), "");
    EXPECT_EQ(WinLevel(), "#piggy_desc_full");
    EXPECT_TRUE(game.Sees("bgFull") && game.Sees("piggyBtn/badge"));
    EXPECT_EQ(WinLevel(), "");

    const int before = game.Items("bucks");
    game.Tap("piggyBtn").Wait(500ms).Tap("PiggyPanel/buyBtn");
    EXPECT_FALSE(game.Sees("PiggyPanel/buyBtn"));
    // Both totals must drop to "0" at once, while the bucks reach the player later. The joined
    // text "00" checks the two together.
    EXPECT_EQ(Total("PiggyPanel") + Total("piggyBtn"), "00");
    game.Wait(5s);
    EXPECT_EQ(game.Items("bucks"), before + 140);

    // The next one opens its window only once it is full.
    Profile::adventure.data->currentLevel += 5;
    // The next bank starts empty and not with 50: five levels give 125, below the 140 that fill
    // it, and the sixth gives 150.
    EXPECT_FALSE(Profile::piggy.NeedToShow());
    ++Profile::adventure.data->currentLevel;
    EXPECT_TRUE(Profile::piggy.NeedToShow());
}

TEST_F(Piggy, ACrashWhileItsBucksFlyLosesNothing)
{
    EarlierRun([&] {
        game.StartWith({.level = 10, .items = {{"bucks", 7}}});
        EXPECT_TRUE(game.Sees("PiggyPanel"));
        // Two wins bring the bank to level 12 and 100 bucks, the least that can be broken.
        WinLevel();
        WinLevel();
        game.Tap("piggyBtn").Wait(500ms).Tap("PiggyPanel/buyBtn").Wait(2s);
        EndByKill();
    });
    game.Start();
    // The kill may fall before or after the bucks are credited, so the test adds both sides: 7 +
    // 100 must be there in sum.
    EXPECT_EQ(game.Items("bucks") + Profile::piggy.data->GetBucks(), 107);
}

TEST_F(Piggy, TheBankOffersItOnlyWhileItCanBeBroken)
{
    StartInMenu(game, {.level = 10, .items = {{"bucks", 7}}});
    BankPanel::Show();
    // At level 10 the bank holds 50 and cannot be broken. At level 13, set below, it holds 50 + 3
    // * 25 = 125, which with the 7 owned makes 132.
    EXPECT_FALSE(game.Frame().Sees("BankPanel/piggy"));
    game.Tap("BankPanel/closeBtn");

    Profile::adventure.data->currentLevel = 13;
    BankPanel::Show();
    game.Frame().Tap("piggy/buyBtn").Wait(5s);
    EXPECT_FALSE(game.Sees("BankPanel/piggy"));
    EXPECT_EQ(game.Items("bucks"), 132);
}

TEST_F(Piggy, ABankSavedAsStartedOnALaterLevelHoldsAndGivesNothing)
{
    // Start level 1000 lies above the player's level 50, so the levels gained would be negative;
    // the total must stop at 0. The record is saved before the start, which loads it.
    JsonUtils::SavePref("piggy", ProfilePiggyData{.boughtCounter = 1, .startLevel = 1000, .lastShowAt = 1});
    StartInMenu(game, {.level = 50, .items = {{"bucks", 7}}});
    PiggyPanel::Show();
    game.Wait(500ms);
    EXPECT_EQ(Total("PiggyPanel"), "0");
    EXPECT_FALSE(game.Sees("PiggyPanel/buyBtn"));

    // Any pack may carry the action that breaks it.
    Profile::PerformAction("buyPiggy");
    game.Wait(5s);
    EXPECT_EQ(game.Items("bucks"), 7);
    // Breaking pays nothing here but still moves the start to the current level, from which the
    // bank can fill again.
    EXPECT_EQ(Profile::piggy.data->startLevel, 50);
}

} // namespace
} // namespace zelkor
