/*
 * Checks when the wallet appears in the menu and how its labels count towards a changed amount.
 * Amounts are set through `Profile::items`, and the label texts are read while and after the count
 * runs.
 */
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "engine/text/Label.h"
#include "meta/wallet/WalletBehaviour.h"
#include "support/GameTest.h"
#include "support/Menus.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

class WalletTest : public GameTest {
protected:
    std::string Shown(const std::string& item) const { return game.Text(item + "Label"); }
};

TEST_F(WalletTest, ItAppearsInTheMenuThatStartsItsEvent)
{
    StartInMenu(game, {.level = 13});
    EXPECT_FALSE(game.Sees("wallet"));
    EXPECT_TRUE(ReturnFromWonLevel(game).Sees("wallet"));
    EXPECT_EQ(WalletBehaviour::instances.size(), 1u);
}

TEST_F(WalletTest, ItCountsFromWhatItShowsToTheLatestAmount)
{
    StartInMenu(game, {.level = 14, .items = {{"lifes", 100}, {"bucks", 100}}});
    // Lives above 99 are shown as "99+", while exactly 99 is shown as a number.
    EXPECT_EQ(Shown("lifes"), "99+");
    Profile::items.SetCount("lifes", 99);
    Profile::items.SetCount("bucks", 900);
    game.Wait(200ms);
    const int midway = std::stoi(Shown("bucks"));
    EXPECT_TRUE(midway > 100 && midway < 900) << midway;

    Profile::items.SetCount("bucks", 0);
    game.Wait(60ms);
    // The target changed in mid-count. The label must carry on from the value it showed, so a jump
    // to 900 first would fail here.
    EXPECT_LT(std::stoi(Shown("bucks")), midway + 100);
    Profile::items.SetCount("bucks", 12500);
    game.Wait(600ms);
    EXPECT_EQ(Shown("bucks"), "12 500");
    EXPECT_EQ(Shown("lifes"), "99");

    // Adding and taking 300 before a frame runs leaves the shown amount unchanged.
    Profile::items.AddItem("bucks", 300);
    Profile::items.ConsumeItem("bucks", 300);
    game.Wait(600ms);
    EXPECT_EQ(Shown("bucks"), "12 500");

    game.Tap("bucksBtn");
    EXPECT_TRUE(UI::bankPanel.isShow);
}

} // namespace
} // namespace zelkor
