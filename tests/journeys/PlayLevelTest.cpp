/*
 * Plays small hand-made levels from start to finish and checks how each ends and what the profile,
 * the windows and the statistics hold afterwards. A test starts the game, builds a level from rows
 * of text and a queue of pieces, then hands it to the play driver, which drops or holds pieces by
 * tray index, column and row. The level's state is often settled before its window appears, so
 * several tests check the state first and wait for the panel before reading the saved progress.
 * Timed tests lean on the game's clock, so the order of their waits matters.
 */
#include "engine/time/Clock.h"
#include "level/goals/GoalView.h"
#include "scheme/level/LevelRules.h"
#include "services/stats/events/LevelEvents.h"
#include "services/stats/records/LevelRecords.h"
#include "support/LevelTest.h"

namespace zelkor {
namespace {

class PlayLevel : public LevelTest {
protected:
    /// The first piece fits at the top left corner, and the others nowhere.
    static LevelData Doomed() { return MakeLevel({"    ", " r  ", "  r ", "    "}, {"s1", "s3", "s3"}); }

    // The lambda reads isShow again on each poll, so the panel may still be closed when this is
    // called. The 15 seconds leave room for a timed level to run out first.
    void WaitFor(const Panel& panel)
    {
        game.WaitUntil([&] { return panel.isShow; }, 15s);
    }
};

TEST_F(PlayLevel, EachKindOfGoalIsWonByBreakingALine)
{
    // The goals hold a name, the current count and the target. A modifier's text for bubbles has
    // 20 characters, one for each square of the 5 by 4 board: dots at 0 and 4 are the two ends of
    // the top row, which gives the target of 2.
    struct Case {
        std::vector<GoalData> goals;
        std::string topRow;
        std::vector<CellModifierData> modifiers;
    };
    const Case cases[] = {
        {{{"score", 0, 21}}, "rrrr "},
        {{{"gem_red", 0, 2}, {"gem_blue", 0, 1}}, "RRBG "},
        {{{"bubbles", 0, 2}}, "rrrr ", {{"bubbles", ".   .               "}}},
        {{{"rocks", 0, 2}}, "  r1 ", {{"rocks", "0,0,2,2,1"}}},
        {{{"gem_green", 0, 1}, {"timepressing", 0, 30}}, "rrrG ", {{"bubbles", ".                   "}}},
    };
    Start();
    // The profile is carried from one case to the next, so the count of completed levels must rise
    // by exactly one each time; a win counted twice would fail the following check.
    for (int won = 0; const Case& each : cases) {
        LevelData level = MakeLevel({each.topRow, "     ", "     ", "    b"}, Texts(3, "s1"), each.goals);
        level.modifiers = each.modifiers;
        // The single square goes to column 4 of row 0, the one gap in the top row. The b in the
        // bottom row stays behind, so the board is not empty after the line breaks.
        play.Adventure(level).Drop(0, 4, 0);
        EXPECT_EQ(Level().state, GameState::Win) << *each.goals.front().name;
        EXPECT_FALSE(Level().CanDragBlock());

        WaitFor(UI::adventureCompletePanel);
        EXPECT_EQ(Profile::adventure.data->totalCompletedLevels(), ++won);
        // A finished level must not remain as the saved one, or it would be resumed in place of
        // the next.
        EXPECT_TRUE(Profile::adventure.data->cachedLevel.IsNull());
    }
}

TEST_F(PlayLevel, ABonusLevelIsWonByItsBucks)
{
    Start();
    LevelData level = MakeLevel({"rrr ", "    "}, Texts(3, "s1"), {{"bonusbucks", 0, 4}});
    level.extraRules = ExtraRules::BonusLevel;
    play.Adventure(level).Drop(0, 3, 0);
    WaitFor(UI::bonusLevelEndedPanel);
    // The completed row is four squares wide and pays 4 bucks, which is just the goal's target.
    EXPECT_EQ(LevelController::collected.at("bucks"), 4);
}

// A level text from a pack, a document or a server that calls the level over would leave a board that takes no move and
// a back button that does nothing.
TEST_F(PlayLevel, ALevelIsInPlayWhateverStateItsTextGivesIt)
{
    Start({.level = 2});
    // Two real end states and the largest 32-bit int, which is forced into the enum by the cast
    // below.
    for (const int state : {int(GameState::Win), int(GameState::NoMoves), 2'147'483'647}) {
        LevelData level = MakeLevel({"rrr ", "    "}, Texts(3, "s1"));
        level.state = GameState(state);
        play.Adventure(level).Drop(0, 3, 0);
        // A move is counted only if the board accepted the drop, so 1 shows that the level was in
        // play despite the state in its data.
        EXPECT_EQ(Level().movesCount, 1) << state;
        game.Tap("LevelPanel/backBtn").Wait(1s);
        EXPECT_TRUE(UI::mainMenuPanel.isShow) << state;
    }
}

TEST_F(PlayLevel, AStuckBoardWithNoReviveLeftIsLostAndReported)
{
    Start({.level = 2});
    std::vector<AdventureMoveEvent> moves;
    std::vector<LevelExitStatEvent> exits;
    // Both listeners store into local vectors by reference and must be added before the level
    // starts, or its events would be missed.
    Stats::Add<AdventureMoveEvent>(&host, [&](const AdventureMoveEvent& move) { moves.push_back(move); });
    ZelkorStats::Add<LevelExitStatEvent>({&host, [&](const LevelExitStatEvent& exit) { exits.push_back(exit); }});
    LevelData level = Doomed();
    level.revivesAvailable = 0;
    play.Adventure(level);
    // An hour in the background, then three seconds in play. The expected move time of about 3.2
    // seconds and level time of 3 show that the hour is left out of both.
    game.Pause().Wait(1h).Resume().Wait(3s);
    play.Drop(0, 0, 0);

    // Back is tapped right after the losing move. The state is already NoMoves, and the tap must
    // not keep the failure window from coming or the loss from being reported.
    game.Tap("LevelPanel/backBtn");
    EXPECT_EQ(Level().state, GameState::NoMoves);
    WaitFor(UI::adventureFailPanel);
    EXPECT_FALSE(LevelPanel::instance);
    EXPECT_EQ(Profile::adventure.data->currentLevelFails, 1);

    // An ASSERT, since the lines below index the vector and would read past its end if no event
    // had come.
    ASSERT_EQ(moves.size(), 1);
    EXPECT_TRUE(moves[0].badMove && !moves[0].cleanMove);
    EXPECT_NEAR(moves[0].timeForMove, 3.2, 0.2);
    ASSERT_EQ(exits.size(), 1);
    EXPECT_EQ(std::tie(exits[0].levelName, exits[0].status, exits[0].levelTime, exits[0].movesCount),
              std::tuple("2", "lose", 3, 1));
}

TEST_F(PlayLevel, TimeRunsOutInTheMiddleOfADrag)
{
    Start();
    play.Adventure(MakeLevel(Texts(4, "    "), {"s1"}, {{"gem_red", 0, 9}, {"timepressing", 0, 5}})).Hold(0, 1, 1);
    // The piece is still held when the five seconds end. Letting go afterwards must place nothing,
    // which the empty field confirms.
    game.WaitUntil([] { return !LevelDriver::IsActive(); }, 6s).Release();
    EXPECT_EQ(Level().state, GameState::TimeElapsed);
    EXPECT_TRUE(Field().IsFullEmpty());

    WaitFor(UI::adventureFailPanel);
    EXPECT_TRUE(Profile::adventure.data->cachedLevel.IsNull());
}

TEST_F(PlayLevel, APieceLetGoJustBeforeTheTimeRunsOutIsPlayedBeforeTheEnd)
{
    Start();
    play.Adventure(MakeLevel({"rrr ", "    "}, Texts(3, "s1"), {{"gem_red", 0, 9}, {"timepressing", 0, 5}}));
    const GoalView& clock = *Level().goals->GetGoal("timepressing");
    // With a limit of 5, a count of 4 leaves one second. The reference stays bound to the goal in
    // the level, so each poll sees the current count.
    game.WaitUntil([&] { return clock.current == 4; });
    const DateTime lastSecond = Clock::UtcNow();
    play.Hold(0, 3, 0, {0.3f, 0});
    // The wait is measured from the moment the count reached 4, not from the end of Hold, so the
    // release comes 950 ms into the last second however long picking the piece up took.
    game.Wait(lastSecond + 950ms - Clock::UtcNow()).Release();
    ASSERT_EQ(Level().movesCount, 0) << "it is on its way to its squares";

    // The release was about 50 ms before the limit, so these 300 ms carry the game past it. The
    // move in flight has to be counted although the state is TimeElapsed.
    game.Wait(300ms);
    EXPECT_EQ(Level().state, GameState::TimeElapsed);
    EXPECT_EQ(Level().movesCount, 1);
    ASSERT_TRUE(Profile::adventure.data->cachedLevel) << "the last save stays until the failure";
    EXPECT_EQ(Profile::adventure.data->cachedLevel->movesCount, 1);
    WaitFor(UI::adventureFailPanel);
}

TEST_F(PlayLevel, ALevelThatEndsUnderAWindowTakesItAway)
{
    Start({.level = 12, .pastEventsStarted = false});
    // The clock runs on under the booster window, which nobody closes here, so the five seconds
    // pass while it is open.
    play.Adventure(MakeLevel(Texts(4, "    "), {}, {{"gem_red", 0, 9}, {"timepressing", 0, 5}}));
    ASSERT_TRUE(UI::boosterOpenedPanel.isShow);
    WaitFor(UI::adventureFailPanel);
    EXPECT_FALSE(UI::boosterOpenedPanel.isShow);

    // Retrying brings up two windows with a getBtn, one after the other. Each is waited for and
    // tapped away, so that the settings can be opened over the second attempt.
    game.Wait(1s).Tap("retryBtn").WaitFor("getBtn").Tap("getBtn").WaitFor("getBtn").Tap("getBtn");
    game.Tap("LevelPanel/settingsBtn");
    ASSERT_TRUE(UI::settingsPanel.isShow);
    WaitFor(UI::adventureFailPanel);
    EXPECT_FALSE(UI::settingsPanel.isShow);
}

TEST_F(PlayLevel, TheLastKeyWinsWithAnimationsSkippedToo)
{
    Start();
    LevelController::skipAnimations = play.withKeys = true;
    Cfg::avatars->keysOnLevel = {0};
    play.Adventure(MakeLevel({"rrk ", "b   "}, Texts(3, "s1"), {{"score", 0, 1}})).Drop(0, 3, 0);
    // Read straight after the drop with no wait, so the win has to be recorded by the time Drop
    // returns.
    EXPECT_EQ(Profile::adventure.data->currentLevel, 2);
}

TEST_F(PlayLevel, ALevelWhoseGoalIsNeverCountedGivesWayToOneThatCanBeWon)
{
    Start();
    // A score counted without a bar has no counter in the goals window to fly down, and no adventure level adds to it.
    play.Adventure(MakeLevel(Texts(4, "    "), {"s1"}, {{"classic_score", 0, 1000}})).WaitUntilPlayable();
    // The substitution must also be logged as an error; the loop below then checks each goal of
    // the level that is really in play.
    ExpectError("a goal that is counted in place of classic_score");
    EXPECT_FALSE(UI::adventureGoalsPanel.isShow);
    for (const GoalView* goal : Level().goals->goals)
        EXPECT_TRUE(IsAdventureGoal(goal->goalName)) << goal->goalName;
}

TEST_F(PlayLevel, AReviveDealsPiecesThatFitKeepsTheKeysAndRestartsTheClock)
{
    Start({.items = {{"lifes", 1}}});
    LevelData level = Doomed();
    // The k gives the last piece a key. That piece is still in the tray when the board gets stuck,
    // so dealing new pieces could lose the key.
    level.queue->back() = "s3,rrrrkrrrrr";
    level.goals->push_back({"timepressing", 0, 20});
    level.revivesAvailable = 1;
    play.withKeys = true;
    play.Adventure(level).Drop(0, 0, 0);
    const int keys = Field().GetAvatarsKeysLeft();

    // A minute on the revive window is three times the 20 second limit. The level can go on
    // afterwards only if its clock stands still meanwhile.
    game.WaitFor("reviveBtn").Wait(1min).Tap("reviveBtn");
    play.WaitUntilPlayable();
    for (const LevelBlock* piece : Tray().list)
        EXPECT_GT(Field().CountPlacablePositions(piece->Shape()), 0);
    EXPECT_EQ(Field().GetAvatarsKeysLeft(), keys);
    EXPECT_EQ(Profile::adventure.data->cachedLevel->revivesAvailable, 0);
    EXPECT_EQ(Profile::adventure.data->cachedLevel->reviveCount, 1);

    // The full limit once more, counted from the revive: the clock has to run again and end the
    // level.
    game.Wait(20s);
    EXPECT_FALSE(LevelDriver::IsActive());
}

TEST_F(PlayLevel, TheMoveThatEndsAClassicGameCanSetTheRecord)
{
    Start();
    LevelData level = Doomed();
    level.revivesAvailable = 0;
    Profile::classic.data->maxScore = 2;
    // The first game ends below the record of 2, so the plain game over window is expected.
    play.Classic(level).Drop(0, 0, 0);
    WaitFor(UI::classicGameOverPanel);

    // The same level with a different first piece, whose last move brings the score to 3 and beats
    // the record of 2. The record must be compared after that move is scored.
    level.queue->front() = "i3_a";
    play.Classic(level).Drop(0, 0, 0);
    WaitFor(UI::classicRecordPanel);
    EXPECT_EQ(Profile::classic.data->maxScore, 3);
    EXPECT_EQ(Profile::classic.data->recordHitedTimes, 1);
    EXPECT_TRUE(Profile::classic.data->cachedLevel.IsNull());
}

TEST_F(PlayLevel, TheAdventureEndsAfterItsLastLevelUnlessItRepeats)
{
    Start({.level = 3});
    Cfg::main->levelsCount = 2;
    Cfg::main->repeatStart = 0;
    // Level 3 lies past a count of 2, and with repeatStart at 0 there is nothing to go back to, so
    // the call reports false and opens no level.
    EXPECT_FALSE(LevelController::PlayAdventure(false));
    EXPECT_FALSE(UI::levelPanel.isShow);
}

} // namespace
} // namespace zelkor
