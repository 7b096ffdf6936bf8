/*
 * Checks which level the adventure hands out for a given level number, and what it reports when
 * its configuration is bad. The fixture loads the game data, then replaces the packs with ten of
 * its own in which a level's goal equals its number, so a single integer tells which record was
 * delivered. Tests move the saved current level, read the level back through the profile and
 * compare that integer. Several of them spoil one pack or setting first and expect either the
 * build's own pack with a logged error, or an exception.
 */
#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/profile/AchievementsProgress.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/level/LevelGoalMultiplierData.h"
#include "scheme/level/LevelReplacementData.h"
#include "support/GameData.h"
#include "support/GameTest.h"
#include "support/LevelDriver.h"

namespace zelkor {
namespace {

/// A level that can be told by the number in its goal.
LevelData Numbered(int number)
{
    return {.goals = {{"score", 0, number}}, .cols = 1, .rows = 1, .field = {" "}};
}

// Goals count up without gaps, so level n sits at index n - firstNumber: in Pack(101), level 185
// is at index 84.
LevelPackData Pack(int firstNumber, int count = 100)
{
    LevelPackData pack;
    pack.version = 1000;
    for (int index = 0; index < count; ++index)
        pack.levels.OrCreate().push_back(Numbered(firstNumber + index));
    return pack;
}

class AdventureProgressTest : public GameTest {
protected:
    AdventureProgressTest()
    {
        LoadGameData();
        Cfg::main->levelsCount = 1000;
        Cfg::main->repeatStart = 500;
        Cfg::replacements->levels = nullptr;
        Cfg::goalMultipliers->ranges = nullptr;
        // Pack 0 holds levels 1 to 100 and pack 9 holds 901 to 1000, so a level served from here
        // has its own number as its goal.
        for (int pack = 0; pack < 10; ++pack)
            Serve(pack, Pack(pack * 100 + 1));
    }

    void Serve(int number, const LevelPackData& pack)
    {
        host.remoteConfig.values[fmt::format("adventure_{}", number)] = JsonUtils::GetJsonString(pack);
    }

    // Moves the saved progress as a side effect, so a later check of currentLevel sees the last
    // level asked for.
    LevelData At(int level)
    {
        adventure.data->currentLevel = level;
        return adventure.GetCurrentLevelData();
    }

    int NumberAt(int level) { return At(level).goals->front().required; }

    void ExpectFailureAt(int level, const std::string& message)
    {
        EXPECT_THAT([&] { At(level); }, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
    }

    AdventureProgress& adventure = Profile::adventure;
};

TEST_F(AdventureProgressTest, LevelsComeFromThePacksAndThenLoop)
{
    // The loop covers the levels after repeatStart: 1001 goes back to 501, 1500 reaches 1000, and
    // 1501 begins the next round at 501.
    const std::pair<int, int> cases[] = {{1, 1},      {100, 100},   {101, 101}, {1000, 1000},
                                         {1001, 501}, {1500, 1000}, {1501, 501}};
    for (const auto& [level, record] : cases)
        EXPECT_EQ(NumberAt(level), record);
    EXPECT_TRUE(adventure.HasNextLevel());

    // The debug pack stands in for levels 101 to 200 by position, so 200 gives 7100.
    // GetConfigLevelData passes it over, and 201 comes from the served pack again.
    adventure.debugPackData = Pack(7001);
    EXPECT_EQ(NumberAt(101), 7001);
    EXPECT_EQ(NumberAt(200), 7100);
    EXPECT_EQ(adventure.GetConfigLevelData(200).goals->front().required, 200);
    EXPECT_EQ(NumberAt(201), 201);

    // With repeatStart at 0 nothing loops. Level 1000 is still there to be played, and completing
    // it leaves none.
    Cfg::main->repeatStart = 0;
    adventure.data->currentLevel = 1000;
    EXPECT_TRUE(adventure.HasNextLevel());
    adventure.CompleteLevel();
    EXPECT_FALSE(adventure.HasNextLevel());
}

TEST_F(AdventureProgressTest, APackWithALevelThatCouldNotBeWonGivesWayAndNamesTheLevel)
{
    struct Case {
        int number;
        void (*spoil)(LevelData&);
        std::string_view words;
    };
    // Negative zero compares equal to zero, so its sign must not carry it past the check for a
    // multiplier above 0.
    const Case cases[] = {
        {107, [](LevelData& level) { level.levelGoalMultiplier = 0; }, "a goal multiplier above 0, on level 107"},
        {108, [](LevelData& level) { level.levelGoalMultiplier = -0.0f; }, "a goal multiplier above 0, on level 108"},
        {200, [](LevelData& level) { level.levelGoalMultiplier = -2; }, "a goal multiplier above 0, on level 200"},
        {101, [](LevelData& level) { level.goals->front().required = 0; },
         "a goal that can be reached, where score asks for 0, on level 101"},
        {103, [](LevelData& level) { level.goals->front().name = "classic_score"; },
         "a goal that is counted in place of classic_score, on level 103"},
        {104, [](LevelData& level) { level.goals->front().name = "gem_pink"; },
         "a goal that is counted in place of gem_pink, on level 104"},
        // Three bytes, but two squares.
        {102,
         [](LevelData& level) {
             level.cols = 3;
             level.field = {"ré"};
         },
         "3 squares in row 0 of the field, on level 102"},
    };
    for (const Case& each : cases) {
        LevelPackData pack = Pack(101);
        each.spoil(pack.levels->at(std::size_t(each.number - 101)));
        Serve(1, pack);
        // Level 1 lies in pack 0, so the next read comes to pack 1 from another pack instead of
        // staying in the one the previous pass had read.
        NumberAt(1);
        EXPECT_NE(NumberAt(each.number), each.number) << "the build's pack serves";
        ExpectError(fmt::format("adventure_1 is not used: it lacks {}", each.words));
    }
}

TEST_F(AdventureProgressTest, APackWithALevelThatCouldNotBeBuiltGivesWayAndNamesTheLevel)
{
    for (const auto& [words, spoil] : kLevelFaults) {
        SCOPED_TRACE(words);
        LevelPackData pack = Pack(101);
        LevelData& level = pack.levels->at(84);
        // The goal stays at 185, so a spoilt pack that was used after all would show itself by
        // that number.
        level = MakeLevel({"   ", "   ", "   "}, {}, {{"score", 0, 185}});
        spoil(level);
        Serve(1, pack);
        NumberAt(1);
        EXPECT_NE(NumberAt(185), 185) << "the build's pack serves";
        // ElementsAre with one matcher demands exactly one error, and AllOf demands that it names
        // the pack, the fault and the level together.
        EXPECT_THAT(host.TakeErrors(), testing::ElementsAre(testing::AllOf(
                                           testing::HasSubstr("adventure_1 is not used"), testing::HasSubstr(words),
                                           testing::HasSubstr("on level 185"))));
    }
}

TEST_F(AdventureProgressTest, APackIsCheckedForWhatItsBoardsAreBuiltFromAndNoMore)
{
    LevelPackData pack = Pack(101);
    // The level declares one row, so this second entry is never part of its board and must not
    // cost the pack its place.
    pack.levels->at(84).field->push_back("? past the last row");
    Serve(1, pack);
    EXPECT_EQ(NumberAt(185), 185);
}

TEST_F(AdventureProgressTest, MultipliersGoByCompletedLevelsAndAReplacementTakesAny)
{
    // Ranges include both ends and are matched against the level minus one. Level 22 has 21
    // completed and takes 1.5 from the earlier of two matching ranges; 250 still matches, 251 does
    // not. Level 6 falls in the -2 range yet keeps 1, while level 5, which has a replacement,
    // takes the -2. At level 10 a factor a hair above 1 leaves exactly 1.
    Cfg::goalMultipliers->ranges = {{4, 5, -2}, {9, 9, 1.0000005f}, {21, 249, 1.5f}, {21, 21, 9}};
    Cfg::replacements->levels = {{"5", Numbered(5005)}};
    const std::pair<int, float> cases[] = {{5, -2}, {6, 1}, {10, 1}, {21, 1}, {22, 1.5f}, {250, 1.5f}, {251, 1}};
    for (const auto& [level, multiplier] : cases)
        EXPECT_EQ(At(level).levelGoalMultiplier, multiplier) << level;
    EXPECT_EQ(NumberAt(5), 5005);
}

TEST_F(AdventureProgressTest, TheSavedLevelIsPlayedUntilItIsWonOrLost)
{
    bool isFromCache = false;
    adventure.CacheLevel(Numbered(42));
    EXPECT_EQ(adventure.GetCurrentLevelData(&isFromCache).goals->front().required, 42);
    EXPECT_TRUE(isFromCache);

    // Two wins lead from level 1 to 3 and drop the cached level. Only the win after the revive
    // counts towards winStreakAfterRevive.
    adventure.CompleteLevel();
    adventure.Revive();
    adventure.CompleteLevel();
    EXPECT_EQ(adventure.GetCurrentLevelData(&isFromCache).goals->front().required, 3);
    EXPECT_FALSE(isFromCache);
    EXPECT_EQ(adventure.data->winStreak, 2);
    EXPECT_EQ(adventure.data->winStreakAfterRevive, 1);
    EXPECT_EQ(Profile::achievements.GetProgress("completeLevels")->value, 2);

    adventure.CacheLevel(Numbered(42));
    adventure.FailLevel();
    // Comparing the whole record also shows that a loss clears the cached level and both streaks.
    EXPECT_EQ(adventure.GetJson(),
              JsonUtils::GetJsonString(AdventureProgressData{.currentLevel = 3, .currentLevelFails = 1}));
}

TEST_F(AdventureProgressTest, BadDataIsAnErrorThatNamesItsDocument)
{
    // One level short of a hundred is enough for the whole pack to be refused.
    Serve(0, Pack(9001, 99));
    EXPECT_NE(NumberAt(1), 9001);
    ExpectError("adventure_0 is not used");

    host.remoteConfig.values.erase("adventure_9");
    ExpectFailureAt(901, "adventure_9 is missing");
    // A repeatStart equal to levelsCount leaves no level to loop over, so level 1001 has nothing
    // to map to.
    Cfg::main->repeatStart = 1000;
    ExpectFailureAt(1001, "The document main");

    // A pack that holds what the level count asks of it, but not more.
    Cfg::main->levelsCount = 850;
    Serve(8, Pack(801, 50));
    EXPECT_THAT([&] { adventure.GetConfigLevelData(860); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("adventure_8 lacks level 860")));
}

} // namespace
} // namespace zelkor
