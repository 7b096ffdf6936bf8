/*
 * Plays adventure and classic levels to check when boosters appear, how they are presented, and
 * what using or buying one costs. Play loads a small level for a chosen player, and the tests then
 * tap nodes by name and compare labels, item counts and the grants that the base fixture has
 * recorded. Node names and item ids differ: rotateBlocks uses the item rotator, and extraBlock
 * uses warehouse.
 */
#include "app/profile/AchievementsProgress.h"
#include "engine/scene/AlphaGroup.h"
#include "journeys/LevelJourney.h"
#include "level/boosters/LevelBoosters.h"
#include "level/tray/LevelBlocks.h"

namespace zelkor {
namespace {

class Boosters : public LevelJourney {
protected:
    void Play(const StartOptions& player, const std::string& topRow = "rrrrr   ")
    {
        // The board is eight rows of eight cells and only row 0 varies, so topRow has to be eight
        // characters long. The default leaves three cells free, and the row cannot clear by
        // itself.
        Texts rows(8, "        ");
        rows[0] = topRow;
        game.StartWith(player);
        play.Adventure(MakeLevel(rows, {"s1", "i2_a", "s2"}));
    }

    static int Uses(std::string_view achievement)
    {
        return Profile::achievements.GetProgress(achievement).OrEmpty().value;
    }
};

TEST_F(Boosters, TheBarIsHiddenThroughTheThirdLevel)
{
    Play({.level = 3});
    EXPECT_FALSE(game.Sees("boosters"));
}

TEST_F(Boosters, ALockedOneOnlyNamesItsLevel)
{
    Play({.level = 4, .items = {{"lightning", 1}}});
    EXPECT_EQ(game.Text("lightning/levelLabel"), "Lv. 7");

    // The two waits bracket the tip's life: it still has its text after 1.4 s and is gone by 1.6
    // s.
    game.Tap("lightning").Wait(1400ms);
    EXPECT_EQ(game.Text("lightning/tipLabel"), "Unlocks at level 7");
    game.Wait(200ms);
    EXPECT_FALSE(game.Sees("tip"));
    EXPECT_EQ(game.Items("lightning"), 1);
}

TEST_F(Boosters, NewOnesArePresentedInTurnAndOnlyOnce)
{
    EarlierRun([&] {
        Play({.level = 12, .pastEventsStarted = false});
        for (const char* name : {"Lightning", "Rotator", "Warehouse"}) {
            game.WaitFor("getBtn");
            EXPECT_EQ(game.Text("BoosterOpenedPanel/nameLabel"), name);
            EXPECT_EQ(game.Text("BoosterOpenedPanel/countLabel"), "3");
            game.Tap("getBtn");
        }
        game.Wait(1s).Tap("boosters/lightning");
        EXPECT_EQ(game.Items("lightning"), 2);
    });

    // A new run must remember both the presentation and the stock: no window returns, and the
    // untouched extraBlock still has its 3.
    game.Start();
    play.Adventure();
    EXPECT_FALSE(game.Wait(1s).Sees("BoosterOpenedPanel"));
    EXPECT_EQ(game.Text("extraBlock/countLabel"), "3");
}

TEST_F(Boosters, BubblesPresentTheNewOnesInTurnInPlaceOfTheirWindows)
{
    game.StartWith({.level = 12, .pastEventsStarted = false});
    LevelBoosters& bar = *play.Classic().Level().boosters;
    bar.AnimateBoosters();
    // The bubbles go by position on the bar, rotator first, whereas the windows begin with
    // lightning. Pointer input stays off until the last bubble has gone.
    for (const char* tip : {"rotateBlocks/tip", "lightning/tip", "extraBlock/tip"}) {
        EXPECT_TRUE(game.Wait(1s).Sees(tip)) << tip;
        EXPECT_FALSE(bar.raycaster->takesPointer);
        game.Wait(1600ms);
    }
    EXPECT_TRUE(bar.raycaster->takesPointer);
    bar.ShowBoostersWindows();
    EXPECT_FALSE(UI::boosterOpenedPanel.isShow);
}

TEST_F(Boosters, LightningStrikesThreeSquaresAndIsNotSpentOnAnEmptyBoard)
{
    // Exactly three squares, so one strike empties the board. The stock goes from 100, shown as
    // 99+, to 99, and the later tap finds nothing to hit and leaves it there.
    Play({.level = 12, .items = {{"lightning", 100}}}, "rrr     ");
    EXPECT_EQ(game.Text("lightning/countLabel"), "99+");

    game.Tap("lightning").Tap("lightning").Wait(3s);
    EXPECT_EQ(LevelDriver::Rows().at(0), "        ");
    game.Tap("lightning");
    EXPECT_EQ(game.Text("lightning/countLabel"), "99");
    EXPECT_EQ(Uses("useLightning"), 1);
}

TEST_F(Boosters, WithNoneLeftATapBuysOneAndUsesIt)
{
    // Enough for one of each: 330 - 80 - 100 leaves the 150 that lightning then takes. The second
    // tap on an active booster must not buy again.
    Play({.level = 12, .items = {{"bucks", 150 + 80 + 100}}});
    EXPECT_EQ(game.Text("rotateBlocks/priceLabel"), "80");

    game.Tap("rotateBlocks").Tap("rotateBlocks").Tap("boosters/extraBlock").Tap("boosters/extraBlock");
    EXPECT_EQ(game.Items("bucks"), 150);
    EXPECT_TRUE(game.Sees("rotateBlocks/activated"));
    EXPECT_FALSE(game.Sees("rotateBlocks/priceContainer"));
    game.Tap("lightning").Wait(3s);

    EXPECT_EQ(game.Items("bucks"), 0);
    EXPECT_EQ(grants, (Texts{"1 rotator cash_bought", "1 warehouse cash_bought", "1 lightning cash_bought"}));
    EXPECT_EQ(LevelDriver::Level().spent, (TextMap<int>{{"rotator", 1}, {"warehouse", 1}, {"lightning", 1}}));
    EXPECT_EQ(game.Items("rotator") + game.Items("warehouse") + game.Items("lightning"), 0);
    EXPECT_EQ(Uses("useRotator"), 1);
    EXPECT_EQ(Uses("useWarehouse"), 1);

    // Rotation ends with the next drop, but the extra block stays active until the piece parked in
    // it is itself dropped.
    play.Park(2).Drop(0, 0, 7);
    game.Wait(200ms);
    EXPECT_TRUE(game.Sees("rotateBlocks/priceContainer"));
    EXPECT_TRUE(game.Sees("extraBlock/activated"));
    play.Drop(LevelDriver::kWarehouse, 4, 4);
    EXPECT_FALSE(game.Wait(200ms).Sees("extraBlock/activated"));
}

TEST_F(Boosters, TooFewBucksOpenTheBank)
{
    // One buck short of the price of 80.
    Play({.level = 12, .items = {{"bucks", 79}}});
    game.Tap("rotateBlocks");
    EXPECT_TRUE(UI::bankPanel.isShow);
    EXPECT_FALSE(LevelDriver::Level().blocks->isRotationMode);
    EXPECT_EQ(game.Items("bucks"), 79);
}

TEST_F(Boosters, ALongPressExplainsAndSpendsNothing)
{
    Play({.level = 12, .items = {{"lightning", 1}}});
    game.Press("lightning").Wait(3s);
    EXPECT_TRUE(game.Sees("lightning/tip"));
    game.Release().Frame();
    EXPECT_FALSE(game.Sees("tip"));
    EXPECT_EQ(game.Items("lightning"), 1);
}

} // namespace
} // namespace zelkor
