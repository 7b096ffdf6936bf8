/*
 * Checks how goals count, how they are shown and when they let a level be won. Points may first be
 * added as floating and land later, and several tests step through the frames between the two,
 * because the win waits for the landing and is noticed on a later frame. Show opens a level with
 * its opening still running, while Open waits until it can be played. The classic score, the level
 * clock and the key and star events each have tests of their own.
 */
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "engine/text/Label.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/field/FieldCell.h"
#include "level/field/LevelField.h"
#include "level/goals/AvatarKeysGoal.h"
#include "level/goals/ClassicScoreGoalView.h"
#include "level/goals/CounterGoalView.h"
#include "level/goals/LevelGoals.h"
#include "level/goals/StarGoal.h"
#include "meta/starfall/StarfallManager.h"
#include "support/GameTest.h"
#include "support/LevelDriver.h"
#include "templates/level/GoalTemplates.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

class Goals : public GameTest {
protected:
    Goals() { game.StartWith({.level = 2}); }

    static LevelPanel& Level() { return *LevelPanel::instance; }
    static LevelData LevelWith(std::vector<GoalData> goals)
    {
        // Eight empty rows and no named pieces, so a test's points come from its own calls.
        return MakeLevel(std::vector<std::string>(8, "        "), {}, std::move(goals));
    }

    /// Shows the level as a save, so that no item is mixed in, and waits for nothing.
    static LevelGoals& Show(const LevelData& level, GameMode mode = GameMode::Adventure)
    {
        UI::mainMenuPanel.Close();
        LevelPanel::Show(level, true, mode);
        return *Level().goals;
    }

    LevelGoals& Open(const LevelData& level, GameMode mode = GameMode::Adventure)
    {
        LevelGoals& goals = Show(level, mode);
        LevelDriver(game).WaitUntilPlayable();
        return goals;
    }

    // The name must belong to a goal of the level, since GetGoal gives null for others. The cast
    // throws if the goal is not a counter.
    static CounterGoalView& Counter(const LevelGoals& goals, std::string_view name)
    {
        return dynamic_cast<CounterGoalView&>(*goals.GetGoal(name));
    }

    ClassicScoreGoalView& OpenClassic(int score, int best)
    {
        // The best score is set before the level opens, so the view starts out with it.
        Profile::classic.data->maxScore = best;
        const LevelGoals& goals = Open(LevelWith({{"score", score, 0}}), GameMode::Classic);
        return dynamic_cast<ClassicScoreGoalView&>(*goals.goals.at(0));
    }

    /// The copy of the goals that a window shows.
    static LevelGoals& InWindow(const std::vector<GoalData>& goals, bool isResult)
    {
        LevelGoals& copy = *WindowGoals(Level().GetNode());
        // The multiplier of 1 leaves the required counts as they were given.
        copy.SetData(goals, 1, isResult, LevelGoals::kWindowPostfix);
        return copy;
    }

    /// Two keys and a star on the board, and one gem to go.
    LevelGoals& OpenWithEvents()
    {
        // Both events must be running before the level opens, for the keys and the star to have
        // goals.
        LevelController::isAvatarsWasActive = StarfallManager::isOngoing = true;
        LevelData level = LevelWith({{"gem_red", 0, 1}});
        level.field->at(0) = "kk*     ";
        return Open(level);
    }

    static int RecordsBeaten() { return Profile::classic.data->recordHitedTimes; }
};

TEST_F(Goals, OnlyScoresAndGemsTakeTheMultiplierAndProgressCountsWhatIsInFlight)
{
    LevelData level = LevelWith({{"gem_red", 10, 30},
                                 {"score", 250, 400},
                                 {"bubbles", 0, 20},
                                 {"rocks", 0, 4},
                                 {"timepressing", 30, 60},
                                 {"bonusbucks", 0, 8}});
    // 30 gems become 37.5, rounded to 38, and 400 points become 500. The other four goals stay as
    // they are.
    level.levelGoalMultiplier = 1.25f;
    LevelGoals& goals = Show(level);
    goals.GetGoal("gem_red")->AddFloating(25);
    // The level has no goal of this name, so the points go nowhere and no goal is made for them.
    goals.AddPoints("gem_blue", 100);

    std::vector<int> required;
    for (const GoalData& goal : goals.GetGoalsProgress())
        required.push_back(goal.required);
    EXPECT_EQ(required, (std::vector{38, 500, 20, 4, 60, 8}));
    EXPECT_EQ(goals.GetGoalsProgress()[0].current, 35);
    // The percentage is taken over the sums and not goal by goal: 10 + 25 + 250 + 30 is 315 of
    // 630.
    EXPECT_EQ(goals.GetProgressPercent(), 50);
    EXPECT_EQ(goals.GetGoal("gem_blue"), nullptr);
}

TEST_F(Goals, TheWinWaitsForTheLastGemToLand)
{
    LevelGoals& goals = Open(LevelWith({{"gem_red", 9, 10}, {"bubbles", 3, 3}}));
    GoalView& gems = *goals.GetGoal("gem_red");
    EXPECT_FALSE(goals.IsLevelComplete(true));

    // The argument of IsLevelComplete counts what is in flight, so 9 + 1 is enough there, while
    // the level itself still waits.
    gems.AddFloating(1);
    game.Frames(2);
    EXPECT_TRUE(goals.IsLevelComplete(true));
    EXPECT_FALSE(Level().isCompleted);

    gems.Add(1, true);
    // Add does not finish the level itself; that happens on the next frame.
    EXPECT_FALSE(Level().isCompleted);
    game.Frame();
    EXPECT_TRUE(Level().isCompleted);
}

TEST_F(Goals, TheWinWaitsForTheScoreBarToFill)
{
    LevelGoals& goals = Open(LevelWith({{"score", 480, 500}}));
    // 520 of 500 is enough at once, but the level goes on until the bar has caught up.
    goals.AddPoints("score", 40);
    game.Frames(3);
    EXPECT_TRUE(goals.IsLevelComplete(true));
    EXPECT_FALSE(Level().isCompleted);

    game.Wait(400ms);
    EXPECT_TRUE(Level().isCompleted);
}

TEST_F(Goals, ACounterShowsItsCountOrAMark)
{
    struct Case {
        GoalData goal;
        bool isResult;
        std::string shown;
    };
    // In play most counters show what is left, so 3 of 10 reads 7, but bucks show what was
    // collected. A result shows a mark in place of a number.
    const Case cases[] = {
        {{"gem_red", 3, 10}, false, "7"},
        {{"gem_red", 12, 10}, false, "complete"},
        {{"rocks", 3, 10}, true, "failed"},
        {{"bubbles", 10, 10}, true, "complete"},
        {{"bonusbucks", 3, 10}, false, "3"},
        {{"timepressing", 3, 10}, false, "7"},
        // As a spoilt save may have them.
        {{"gem_red", -2'147'483'647, 9}, false, "9"},
    };
    Open(LevelWith({{"rocks", 0, 1}}));
    for (const auto& [goal, isResult, expected] : cases) {
        const CounterGoalView& view = Counter(InWindow({goal}, isResult), goal.name);
        // The label and both marks are joined into one string, so showing two of them at once
        // fails the comparison.
        std::string shown = view.label->GetNode().IsActive() ? view.label->Text() : "";
        shown += view.complete->IsActive() ? "complete" : "";
        shown += view.failed->IsActive() ? "failed" : "";
        EXPECT_EQ(shown, expected) << *goal.name;
    }
}

TEST_F(Goals, CountersFlyFromAWindowOntoTheirTwinsAndOnlyThenTheClockStarts)
{
    LevelGoals& goals =
        Show(LevelWith({{"gem_blue", 0, 5}, {"score", 0, 500}, {"rocks", 0, 2}, {"timepressing", 0, 30}}));
    const LevelGoals& window = *game.Get("AdventureGoalsPanel").FindBelow<LevelGoals>();
    const Node& flying = *Counter(window, "gem_blue").container;
    // A pause in the middle of the opening must neither lose the flight nor start the clock.
    game.Pause().Resume().Wait(2s);
    EXPECT_FALSE(goals.IsAllVisible());
    EXPECT_EQ(goals.GetGoal("timepressing")->current, 0);

    // The twin's content is switched on as the flying counter arrives, so both rectangles are read
    // at the moment of landing.
    game.WaitUntil([&] { return goals.GetGoal("gem_blue")->content->IsActive(); }, 2s);
    const Rect landed = flying.WorldRect();
    const Rect twin = Counter(goals, "gem_blue").container->WorldRect();
    EXPECT_LT(glm::distance(landed.min, twin.min) + glm::distance(landed.max, twin.max), 1);

    game.Wait(3s);
    EXPECT_FALSE(game.Sees("AdventureGoalsPanel"));
    // The clock was still at 0 behind the window and has ticked by the time the window is gone.
    EXPECT_GE(goals.GetGoal("timepressing")->current, 1);
}

TEST_F(Goals, TheClockStandsWhilePausedOrStuckAndRunsAgainAfterARevive)
{
    // The rock is never broken, which keeps the level from being won while the clock runs.
    CounterGoalView& clock = Counter(Open(LevelWith({{"rocks", 0, 1}, {"timepressing", 0, 30}})), "timepressing");
    game.WaitUntil([&] { return clock.current == 2; }, 3s);
    EXPECT_EQ(clock.label->Text(), "28");

    game.Pause().Wait(20s).Resume().Frame();
    // Twenty seconds of pause may add one second at most, the one that was already under way.
    EXPECT_LE(clock.current, 3);

    const int beforeStuck = clock.current;
    Level().state = GameState::NoMoves;
    game.Wait(5s);
    EXPECT_EQ(clock.current, beforeStuck);

    // Reviving leaves the stuck state, and the clock goes on from where it stood up to its limit
    // of 30.
    Level().Revive();
    game.WaitUntil([] { return Level().state == GameState::TimeElapsed; }, 30s);
    EXPECT_EQ(clock.current, 30);
    // In a result a clock at 2 of 30 is marked complete, unlike the rocks that fell short in the
    // counter test.
    EXPECT_TRUE(Counter(InWindow({{"timepressing", 2, 30}}, true), "timepressing").complete->IsActive());
}

TEST_F(Goals, TheClassicScoreRunsUpByTenthsAndNeverWins)
{
    ClassicScoreGoalView& score = OpenClassic(100, 1000);
    score.Add(60, false);
    // The full score is known at once, and just the label lags behind.
    EXPECT_EQ(Level().goals->GetClassicScore(), 160);
    // Each frame adds a tenth of what is missing, rounded down: 60 gives 6, then 54 gives 5, then
    // 49 gives 4. The list ends at 144 because the run slows down towards 160.
    for (const int expected : {106, 111, 115, 119, 123, 126, 129, 132, 134, 136, 138, 140, 142, 143, 144}) {
        game.Frame();
        EXPECT_EQ(score.label->Text(), std::to_string(expected));
    }

    game.Wait(1s);
    EXPECT_EQ(score.current, 160);
    EXPECT_EQ(score.recordLabel->Text(), "1000");
    EXPECT_FALSE(Level().isCompleted);
}

TEST_F(Goals, ARecordIsCelebratedOnceAGame)
{
    ClassicScoreGoalView& score = OpenClassic(90, 100);
    score.Add(200, false);
    game.Wait(500ms);
    EXPECT_TRUE(game.Sees("RecordFloat"));

    // Lets the first celebration leave the screen, so that one seen later could only be a new one.
    game.Wait(2s);
    score.Add(50, false);
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("RecordFloat"));
    EXPECT_EQ(RecordsBeaten(), 1);
    EXPECT_EQ(host.audio.Count("Sounds/recordHited"), 1);
    // The record label goes on following the score, 90 + 200 + 50, after the celebration is spent.
    EXPECT_EQ(score.recordLabel->Text(), "340");
    EXPECT_FLOAT_EQ(score.record->Scale().x, 2.1f);
}

TEST_F(Goals, AGameThatStartsAtTheRecordHasNothingToCelebrate)
{
    // The score equals the best from the start, so there is no record to pass. A score of zero is
    // not shown at all.
    ClassicScoreGoalView& score = OpenClassic(0, 0);
    EXPECT_EQ(score.label->Alpha(), 0);
    score.Add(50, false);
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("RecordFloat"));
    EXPECT_EQ(RecordsBeaten(), 0);
}

TEST_F(Goals, LeavingWhileTheScoreRunsUpToTheRecordStillCountsIt)
{
    // 100 points just equal the record, and that is enough. The player leaves before the label has
    // run up, so the count must not hang on the animation.
    OpenClassic(0, 100).Add(100, false);
    game.Tap("backBtn");
    EXPECT_EQ(RecordsBeaten(), 1);
}

TEST_F(Goals, KeysOnTheBoardOrInTheAirHoldUpTheWinButStarsDoNot)
{
    LevelGoals& goals = OpenWithEvents();
    // Completes the gem goal, so from here on it is the keys alone that can hold up the win.
    goals.AddPoints("gem_red", 1);
    EXPECT_EQ(goals.keysGoal->label->Text(), "2");
    EXPECT_FALSE(goals.IsLevelComplete(true));

    // Takes both keys off the board and puts them in flight, as breaking their cells would. The
    // star stays on the board throughout.
    for (const int col : {0, 1})
        Level().field->GetCell(col, 0)->item.clear();
    goals.keysGoal->AddFloating(2);
    // Keys in flight already count as collected.
    EXPECT_EQ(Level().GetCollectedCount(AvatarKeysGoal::KeyItem), 2);
    EXPECT_TRUE(goals.IsLevelComplete(true));
    // Without what is in flight the keys are still missing.
    EXPECT_FALSE(goals.IsLevelComplete(false));

    goals.keysGoal->Add(2, true);
    EXPECT_TRUE(goals.keysGoal->greenMark->IsActive());
    game.Frame();
    EXPECT_TRUE(Level().isCompleted);
}

TEST_F(Goals, TheCountOfAnEventTellsItsRulesWhenTapped)
{
    OpenWithEvents();
    game.WaitFor("keysGoal").Tap("keysGoal").Wait(1s);
    EXPECT_TRUE(UI::avatarsRulesPanel.isShow);
    // The first window has to be closed before the other count can be tapped.
    game.Tap("AvatarsRulesPanel/closeBtn").Wait(1s);

    game.Tap("starGoal").Wait(1s);
    EXPECT_TRUE(UI::starfallRulesPanel.isShow);
    EXPECT_FALSE(UI::avatarsRulesPanel.isShow);
}

TEST_F(Goals, WhatLandsWhileOfflineIsLost)
{
    StarGoal& stars = *OpenWithEvents().starGoal;
    // Two stars take off, but one lands before the connection drops and the other after.
    stars.AddFloating(2);
    stars.Add(1, true);
    host.device.isNetworkReachable = false;
    // Gives the goal time to notice the lost connection and show its offline state.
    game.Wait(2s);
    EXPECT_TRUE(stars.offlineContainer->IsActive());

    stars.Add(1, true);
    // The second star is dropped from the label and from the collected count alike, so both stay
    // at 1.
    EXPECT_EQ(stars.label->Text(), "1");
    EXPECT_EQ(Level().GetCollectedCount(StarGoal::KeyItem), 1);
}

} // namespace
} // namespace zelkor
