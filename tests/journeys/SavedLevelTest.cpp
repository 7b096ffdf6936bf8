/*
 * Checks that a level under way survives being left, paused, closed and read back, and that a save
 * which no longer fits is dropped for a level from its start. The helpers compare whole levels as
 * JSON text, so any saved value that changes on the way shows up. Some tests read the live level,
 * others the cached level in the profile or the string that was flushed to the host. What must not
 * be resumed is shown through three counts that move together: moves made, tries counted and lines
 * in the log.
 */
#include <regex>

#include "core/json/JsonUtils.h"
#include "level/goals/GoalView.h"
#include "support/LevelTest.h"

namespace zelkor {
namespace {

class SavedLevel : public LevelTest {
protected:
    static std::string Describe() { return JsonUtils::GetJsonString(*Level().GetLevelData()); }

    // Counts over the whole log so far, so a caller compares two calls to learn what happened in
    // between.
    auto CountDrops() const
    {
        return std::ranges::count_if(
            host.log, [](const LogEntry& entry) { return entry.text.starts_with("The saved level is dropped"); });
    }

    template <class Progress>
    Progress OnDisk(const std::string& module)
    {
        // Parses the flushed text, not the profile in memory; value() throws when nothing was
        // flushed under that name, which fails the test.
        return *JsonUtils::FromJsonString<Progress>(host.FlushedString(module).value());
    }

    /// After each move, leaves the level and opens it again from the text of its save.
    template <class Progress>
    void PlayThroughSaves(ProfileModule<Progress>& module, const std::function<void()>& open, int moves)
    {
        // The loop condition itself makes the move. A move that ends the level stops the loop, as
        // there is then nothing to reopen.
        for (int move = 0; move < moves && play.BestMove().IsActive(); ++move) {
            const std::string before = Describe();
            const int keys = Field().GetAvatarsKeysLeft();
            // The profile now holds only what the text could carry, so open() cannot lean on
            // objects left from the level just played.
            module.data = JsonUtils::FromJsonString<Progress>(module.GetJson());
            open();
            ASSERT_TRUE(Level().isFromCache);
            ASSERT_EQ(Describe(), before) << "move " << move;
            ASSERT_EQ(Field().GetAvatarsKeysLeft(), keys);
        }
        // Guards against a game that ends early and so compares little: with 40 moves asked for,
        // at least 20 must have been made. The count also has to survive each reopening to get
        // there.
        EXPECT_GE(Level().movesCount, moves / 2);
    }
};

TEST_F(SavedLevel, AClassicGameIsTheSameAfterEverySave)
{
    Start({.seed = 7});
    LevelController::skipAnimations = true;
    play.Classic();
    PlayThroughSaves(
        Profile::classic, [&] { play.Classic(); }, 40);
}

TEST_F(SavedLevel, ALevelWithEverythingOnItIsTheSameAfterEverySave)
{
    Start({.level = 20, .seed = 3});
    LevelController::skipAnimations = true;
    Cfg::avatars->keysOnLevel = {16};
    play.withKeys = true;
    LevelData level =
        MakeLevel({"RG 3   ", "  b   2", "       ", "       ", "       ", "       ", "y      ", "       "}, {},
                  {{"gem_red", 0, 90}, {"gem_green", 0, 90}, {"bubbles", 0, 14}, {"rocks", 0, 14}});
    // The bubbles text has 14 + 42 = 56 characters, one for each cell of the 8 rows of 7, and its
    // 14 dots match the number the bubbles goal asks for.
    level.modifiers = {{"rocks", "5,6,2,2,9"}, {"bubbles", std::string(14, '.') + std::string(42, ' ')}};
    level.isExtraBlock = true;
    level.extraBlock = "i2_b,kgP";
    play.Adventure(level);
    PlayThroughSaves(
        Profile::adventure, [&] { play.Adventure(); }, 30);
}

TEST_F(SavedLevel, AGameLeftByTheBackButtonIsThereInTheNextRun)
{
    // The earlier run hands its level over as text, which is all that the second run needs for the
    // comparison.
    const std::string left = EarlierRun([&] {
        Start();
        game.WaitFor("classicBtn").Tap("classicBtn");
        play.PlayOn(4).WaitUntilPlayable();
        const std::string level = Describe();
        game.Tap("LevelPanel/backBtn").WaitFor("classicBtn");
        return level;
    });
    game.Start().WaitFor("classicBtn").Tap("classicBtn");
    play.WaitUntilPlayable();
    EXPECT_EQ(Describe(), left);
    // Still one, because going on with a saved level is not a new try.
    EXPECT_EQ(Profile::classic.data->triesCount, 1);
}

TEST_F(SavedLevel, APauseSavesWhatIsUnderWay)
{
    // Reads between the pause and the resume, so the copy holds what the pause itself flushed
    // while something was still moving.
    const auto pauseAndRead = [&] {
        game.Pause();
        const LevelData saved = *OnDisk<ClassicProgressData>("classic").cachedLevel;
        game.Resume();
        return saved;
    };
    Start({.level = 20});
    // Piece 0, the red one, is let go 0.4 off its place at column 2 of the first row. The save
    // must already read "g r ", although no time is given for the piece to settle.
    play.Classic(MakeLevel({"g   ", "    ", "    "}, {"s1,r", "s1,b", "s1,y"})).Hold(0, 2, 0, {0.4f, 0});
    game.Release();
    EXPECT_EQ(pauseAndRead().field->front(), "g r ") << "a snap";

    Field().ApplyLightning();
    EXPECT_EQ(pauseAndRead().field->front(), "    ") << "a lightning";

    Tray().ActivateExtraBlock();
    // Piece 1 is the blue one, so the save has to name "s1,b" as the extra block before the piece
    // has arrived.
    play.Park(1);
    EXPECT_EQ(pauseAndRead().extraBlock, "s1,b") << "a piece on its way into the warehouse";

    Tray().ActivateRotation();
    // A piece in the hand still belongs to the tray: the save keeps "s1,y" at the end of the
    // queue, and after the resume the piece lies at its own place again.
    play.Hold(2, 0, 0);
    const LevelData saved = pauseAndRead();
    EXPECT_TRUE(saved.isRotationMode);
    EXPECT_EQ(saved.queue->back(), "s1,y") << "a drag";
    EXPECT_EQ(play.WaitUntilPlayable().Piece(2).container->LocalPosition(), Vec2(0));
}

TEST_F(SavedLevel, ClosingTheGameWhileTheLastGemFliesKeepsTheWin)
{
    Start();
    // Column 3 is the only gap in the first row, so this drop clears the row and with it the
    // single red gem that the goal asks for.
    play.Adventure(MakeLevel({"Rrr ", "b   "}, {"s1"}, {{"gem_red", 0, 1}})).Drop(0, 3, 0);
    // Proves that the game is closed before the level counts as completed; otherwise the check on
    // the disk would show nothing special.
    ASSERT_FALSE(Level().isCompleted);
    game.Close();
    EXPECT_EQ(OnDisk<AdventureProgressData>("adventure").currentLevel, 2);
}

TEST_F(SavedLevel, ASaveThatCannotBeTrustedIsDroppedAndCountsANewTry)
{
    // One way to alter a save in place, and whether reopening the level should still go on from
    // it. The lambdas capture nothing, so they convert to a plain function pointer.
    struct Case {
        int level;
        void (*spoil)(LevelData&);
        bool isResumed;
    };
    const Case cases[] = {
        {36, [](LevelData& save) { save.version = 1; }, true},
        {35, [](LevelData& save) { save.version = 1; }, false},
        {35, [](LevelData&) {}, true},
        {35, [](LevelData& save) { save.field->pop_back(); }, false},
        {35, [](LevelData& save) { save.field->back() = "??? "; }, false},
        {35, [](LevelData& save) { save.goals->front().name = "ivy"; }, false},
        {35, [](LevelData& save) { save.goals->front().name = "classic_score"; }, false},
        {35, [](LevelData& save) { save.goals->front().name = "gem_pink"; }, false},
        {35,
         [](LevelData& save) {
             save.modifiers = {{"rocks", "1"}};
         },
         false},
        // Goals that no play reaches, once scaled, or none to reach.
        {35, [](LevelData& save) { save.goals->clear(); }, false},
        {35, [](LevelData& save) { save.goals = kEmpty; }, false},
        {35, [](LevelData& save) { save.goals->front().required = 0; }, false},
        {35, [](LevelData& save) { save.goals->front().required = -5; }, false},
        {35, [](LevelData& save) { save.levelGoalMultiplier = 0; }, false},
        {35, [](LevelData& save) { save.levelGoalMultiplier = -0.0f; }, false},
        {35, [](LevelData& save) { save.levelGoalMultiplier = -2; }, false},
    };
    Start({.level = 35});
    LevelController::skipAnimations = true;
    AdventureProgressData& progress = *Profile::adventure.data;
    for (const Case& each : cases) {
        progress.currentLevel = each.level;
        play.Adventure(MakeLevel(Texts(4, "    "), Texts(3, "s1"))).Drop(0, 0, 0);
        // Read after the level has started and one piece is down, so the differences below count
        // only what reopening adds.
        const int tries = progress.triesCount;
        const auto drops = CountDrops();
        each.spoil(*progress.cachedLevel);
        play.Adventure();
        // A resumed level keeps the one move made above and a fresh one has none. The case number
        // is a pointer difference, which needs the loop variable to be a reference into the array.
        EXPECT_EQ(Level().movesCount, each.isResumed ? 1 : 0) << "case " << &each - cases;
        EXPECT_EQ(progress.triesCount - tries, each.isResumed ? 0 : 1);
        EXPECT_EQ(CountDrops() - drops, each.isResumed ? 0 : 1) << "a line in the log for each that is dropped";
    }

    // The move makes the two outcomes differ: a resumed game would show one move, a new one shows
    // none.
    play.Classic().BestMove();
    Profile::classic.data->cachedLevel->goals = kEmpty;
    EXPECT_EQ(play.Classic().Level().movesCount, 0);
}

TEST_F(SavedLevel, ASaveWhoseGoalAsksForNothingGivesWayToTheLevelFromItsStart)
{
    Start({.level = 5, .debug = true});
    // The drop at column 3, row 3 fills no row or column, so the red gem and its goal are still
    // open when the save is taken.
    play.Adventure(MakeLevel({"R   ", "    ", "    ", "    "}, Texts(3, "s1"), {{"gem_red", 0, 9}})).Drop(0, 3, 3);
    // As the profile is read from the disk.
    const std::string saved = Profile::adventure.GetJson();
    // The change is made in the text, as a file would bring it. The assertion after it catches a
    // pattern that matched nothing, for instance if the writer began to put a space after the
    // colon.
    const std::string spoilt = std::regex_replace(saved, std::regex(R"("required":9)"), R"("required":0)");
    ASSERT_NE(spoilt, saved);
    Profile::adventure.data = JsonUtils::FromJsonString<AdventureProgressData>(spoilt);

    play.Adventure();
    EXPECT_TRUE(host.HasLogged("The saved level is dropped"));
    EXPECT_EQ(Level().movesCount, 0);
    // Nine again, so the goals come from the level's own definition and not from the dropped save;
    // the level can then be won and leads from 5 to 6.
    EXPECT_EQ(Level().goals->GetGoal("gem_red")->required, 9);
    game.Tap("completeBtn").WaitUntil([] { return UI::adventureCompletePanel.isShow; });
    EXPECT_EQ(Profile::adventure.data->currentLevel, 6);
}

} // namespace
} // namespace zelkor
