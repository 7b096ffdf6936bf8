/*
 * Plays the tutorial the way a newcomer would and checks which steps are reported, which buttons
 * each stage offers and where the player ends up after a restart, a way home or a step that fails.
 * PlayUntil drives everything: it waits until the goal is met or the screen invites something,
 * does one such thing and looks again. PlayToStep uses it with the step stored in the profile as
 * the goal. The fixture gathers the reported steps in a list, whose order and last entry tell how
 * the tutorial went.
 */
#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/features/TutorialProgress.h"
#include "core/json/JsonUtils.h"
#include "core/stats/Stats.h"
#include "level/LevelPanel.h"
#include "level/field/FieldCell.h"
#include "level/field/LevelField.h"
#include "level/tray/LevelBlocks.h"
#include "meta/puzzles/PuzzleManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "scheme/config/MainConfigData.h"
#include "services/stats/events/MetaEvents.h"
#include "support/GameTest.h"
#include "support/LevelDriver.h"
#include "ui/UI.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {
namespace {

using testing::ElementsAre;

class TutorialTest : public GameTest {
protected:
    TutorialTest()
    {
        // Subscribed in the constructor, before a test starts the game, so the steps reported
        // during the start are caught too.
        Stats::Add<TutorialStepEvent>(&host, [this](const TutorialStepEvent& event) { sent.push_back(event.step); });
    }

    static const TutorialData& Stored() { return *Profile::tutorial.data; }

    /// Does whatever the screens invite. A screen that for a long while invites nothing is an error.
    void PlayUntil(const std::function<bool()>& isThere, int mostDeeds = 1000)
    {
        // The limit stops a player who keeps finding things to do without getting further; the
        // error then names the step where that happened.
        for (int deeds = 0; deeds < mostDeeds; ++deeds) {
            game.WaitUntil([&] { return isThere() || FindButton() || CanMove(); });
            // Looked at before acting, so that nothing more is tapped or dropped once the goal is
            // reached.
            if (isThere())
                return;

            // Buttons go before moves, then the place the tutorial insists on, and the best move
            // only where the board is free. On a hinted board another place would not be accepted.
            if (const char* button = FindButton())
                game.Tap(button);
            else if (const auto hinted = play.Level().field->onlyAcceptPosition)
                play.Drop(1, hinted->col, hinted->row);
            else
                play.BestMove();
            // Gives the screen time to react, so that the same button or move is not found again
            // at once.
            game.Wait(300ms);
        }
        throw Error("The player gets no further than step {}", Stored().step);
    }

    const char* FindButton() const
    {
        // The order is a priority: the first name that can be tapped wins, so "cancelBtn" and
        // "closeBtn" are used only when nothing before them is on offer.
        for (const char* name : {"getBtn", "okBtn", "retryBtn", "adventureBtn", "cancelBtn", "closeBtn"}) {
            if (game.CanTap(name))
                return name;
        }
        return nullptr;
    }

    static bool CanMove()
    {
        // A board under another panel is not open for moves, even if the level itself is active.
        if (!LevelDriver::IsActive() || PanelManager::GetTopPanel() != &UI::levelPanel)
            return false;
        const LevelPanel& level = LevelDriver::Level();
        // A tutorial board takes one move. Once it is made the count is no longer zero, and the
        // player waits for the next board instead of dropping again.
        if (level.mode == GameMode::Tutorial)
            return level.field->onlyAcceptPosition && level.movesCount == 0;
        return !level.touchBlocker->IsActive();
    }

    void PlayToStep(int step)
    {
        // At least, not exactly, because the stored step may pass the wanted one between two
        // looks.
        PlayUntil([=] { return Stored().step >= step; });
    }

    LevelDriver play{game};
    std::vector<int> sent;
};

TEST_F(TutorialTest, ANewcomerIsLedToACompletedPicture)
{
    game.Start().Wait(1s);
    PlayToStep(4);
    EXPECT_FALSE(game.Sees("backBtn"));

    PlayToStep(5);
    EXPECT_TRUE(game.Sees("adventureBtn/TutorialTapHand"));
    EXPECT_FALSE(game.Sees("homeBtn"));

    PlayToStep(7);
    EXPECT_FALSE(game.Sees("TutorialTapHand"));
    EXPECT_TRUE(game.Sees("homeBtn"));

    PlayToStep(9);
    // Step 2 has no entry of its own in the list. The final -2 goes with a completed tutorial,
    // where an aborted one sends 0.
    EXPECT_THAT(sent, ElementsAre(-1, 1, 3, 4, 5, 6, 7, 8, -2));
    EXPECT_TRUE(Stored().completed && !TutorialManager::isTutorial && UI::adventureMenuPanel.isShow);
    EXPECT_EQ(Profile::adventure.data->currentLevel, 4);

    PlayUntil([] { return UI::puzzleCompletedPanel.isShow; });
    EXPECT_EQ(PuzzleManager::GetCompletedCount(), 1);
}

TEST_F(TutorialTest, TheGhostShowsTheOnlyPlaceThatAcceptsThePiece)
{
    game.Start().Wait(2300ms);
    // Column 3, row 4 is also where the drop further down succeeds, so the ghost is compared with
    // the true gap.
    const Vec2 gap = play.Level().field->GetCell(3, 4)->GetNode().WorldPosition();
    EXPECT_LT(glm::distance(game.Get("placeHint/Block").Children().at(0)->WorldPosition(), gap), 1);

    // Holding the piece hides the ghost. Letting go at column 0, row 0 is not accepted: the ghost
    // sets out from the tray again and no move is counted.
    play.Hold(1, 0, 0);
    EXPECT_FALSE(game.Sees("placeHint/Block"));
    game.Release();
    const Vec2 tray = play.Level().blocks->container->WorldPosition();
    EXPECT_LT(glm::distance(game.Get("placeHint/Block").WorldPosition(), tray), 10);
    game.Wait(3s);
    EXPECT_EQ(play.Level().movesCount, 0);

    play.Drop(1, 3, 4);
    game.Wait(1400ms);
    // After 1.4 s the board is empty and both the hint and the tray are hidden; 600 ms later the
    // next board is in place.
    EXPECT_TRUE(play.Level().field->IsFullEmpty());
    EXPECT_FALSE(game.Sees("placeHint") || play.Level().blocks->container->IsActive());
    game.Wait(600ms);
    EXPECT_EQ(play.Rows().at(0), "   gg   ");
}

class TutorialRestartTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialRestartTest, EarlyStepsResumeAndLaterOnesLeadToTheMenu)
{
    const int step = GetParam();
    EarlierRun([&] {
        game.Start().Wait(1s);
        PlayToStep(step);
    });
    game.Start().Wait(1s);

    // Below step 5 the new run reports the stored step first and goes on from it. From step 5 on
    // it reports 0, marks the tutorial as aborted and leaves the player free in the menu.
    if (step < 5) {
        EXPECT_THAT(sent, ElementsAre(step));
        PlayToStep(5);
    } else {
        EXPECT_THAT(sent, ElementsAre(0));
        EXPECT_TRUE(Stored().aborted);
        game.Tap("MainMenuPanel/adventureBtn").WaitFor("backBtn");
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialRestartTest, testing::Values(1, 3, 4, 5, 6, 7, 8));

class TutorialInDebugModeTest : public TutorialTest, public testing::WithParamInterface<const char*> {};

TEST_P(TutorialInDebugModeTest, NoButtonOfTheLevelScreenLeavesABoardWithoutAWayOn)
{
    game.Start().Wait(1s);
    // The long press of 6.1 s is what turns debug mode on; the assertion below makes sure of it
    // before the extra buttons are tried.
    game.Tap("settingsBtn").Wait(1s).Press("debugActivator").Wait(6100ms).Release();
    game.Tap("SettingsPanel/closeBtn").Wait(1s);
    ASSERT_TRUE(Profile::settings.data->debug);

    for (const int step : {2, 3}) {
        game.WaitUntil([] { return CanMove(); });
        ASSERT_TRUE(game.CanTap(GetParam())) << "on board " << step;
        game.Tap(GetParam()).Wait(3s);
        // Twenty deeds are plenty for one board, so a button that leaves it stuck fails here, near
        // its cause, and not after a thousand.
        PlayUntil([=] { return Stored().step > step; }, 20);
    }
    PlayToStep(9);
    EXPECT_TRUE(Stored().completed && !TutorialManager::isTutorial);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TutorialInDebugModeTest,
                         testing::Values("refreshBtn", "completeBtn", "noMovesBtn", "aiBtn", "emitterBtn"));

TEST_F(TutorialTest, GoingHomeEndsItForGood)
{
    EarlierRun([&] {
        game.Start().Wait(1s);
        PlayToStep(7);
        // Going home alone is not the end of the check: the adventure is opened from the menu as
        // well, and the list must close with 0.
        game.WaitFor("homeBtn").Tap("homeBtn").Wait(1s).Tap("MainMenuPanel/adventureBtn").Wait(1s);
        EXPECT_THAT(sent, ElementsAre(-1, 1, 3, 4, 5, 6, 7, 0));
    });
    EXPECT_TRUE(game.Start().Sees("MainMenuPanel"));
    // Nothing is reported in the second run, so the tutorial did not begin again.
    EXPECT_THAT(sent, ElementsAre());
}

TEST_F(TutorialTest, AGoodClassicPlayerIsLetOffAfterTheFirstMenu)
{
    game.Start().Wait(1s);
    // Set while the tutorial is running, so the score is in place when the first menu comes; the
    // list then goes from 5 straight to -2.
    Profile::classic.data->maxScore = 1000;
    PlayToStep(6);
    EXPECT_THAT(sent, ElementsAre(-1, 1, 3, 4, 5, -2));
    game.WaitFor("backBtn");
}

TEST_F(TutorialTest, AStoredStepThatDoesNotExistLeadsToTheMenu)
{
    TutorialData stored;
    stored.step = -3;
    JsonUtils::SavePref("tutorial", stored);
    EXPECT_TRUE(game.Start().Sees("MainMenuPanel"));
    EXPECT_THAT(sent, ElementsAre(-2));
}

TEST_F(TutorialTest, AStepThatCannotOpenItsLevelLeadsToTheMenu)
{
    game.Start().Wait(1s);
    PlayToStep(3);
    // Emptied only after step 3 is open, so that the failure falls on the step that follows the
    // drop.
    Cfg::main->repeatStart = 0;
    Cfg::main->levelsCount = 0;
    play.Drop(1, 3, 2);
    game.WaitFor("classicBtn");
    ExpectError("no level for the tutorial");
    EXPECT_TRUE(Stored().aborted);
    // The flag is static and outlives the tutorial; left set, it would take the back button from
    // later levels too.
    EXPECT_FALSE(LevelPanel::hideBackBtn);
}

} // namespace
} // namespace zelkor
