/*
 * Pins the JSON text of the level records and the check that decides whether a saved level may be
 * resumed. Two texts, one of a default level and one of a level with its members changed, are
 * compared directly and also nested inside the pack and replacement records. The comparison is of
 * whole strings, so member order, nulls and number formatting count as much as the values do.
 */
#include "scheme/RecordForms.h"
#include "scheme/level/DownloadTestLevelsResponse.h"
#include "scheme/level/LevelGoalMultiplierData.h"
#include "scheme/level/LevelReplacementData.h"

namespace zelkor {
namespace {

const std::string kNewLevel = R"({"version":0,"goals":null,"cols":8,"rows":8,"numBlocks":3,"queue":[],"field":[],
    "modifiers":[],"state":0,"extraRules":0,"comboTurns":0,"comboMultiplier":0,"movesCount":0,"revivesAvailable":99,
    "timeAfterRevive":0,"levelTime":0,"movesAfterRevive":999,"defaultEmitter":"not_set","reviveEmitters":true,
    "adventureEmitters":true,"timeEmitters":true,"isRotationMode":false,"isExtraBlock":false,"extraBlock":null,
    "itemMixins":[],"spent":{},"collected":{},"reviveCount":0,"levelGoalMultiplier":1})";

// Each member differs from its counterpart in kNewLevel, so a member dropped in reading or writing
// falls back to its default and shows. The first letter of the key in "collected" is Cyrillic,
// which must come back unescaped.
const std::string kFullLevel = R"({"version":2,"goals":[{"name":"gem_red","current":4,"required":9}],"cols":3,"rows":2,
    "numBlocks":4,"queue":["line2,ab",null,""],"field":["a..",".b."],"modifiers":[{"name":"keys","data":"1:0"}],
    "state":3,"extraRules":1,"comboTurns":5,"comboMultiplier":6,"movesCount":7,"revivesAvailable":8,
    "timeAfterRevive":10,"levelTime":11,"movesAfterRevive":12,"defaultEmitter":"hard","reviveEmitters":false,
    "adventureEmitters":false,"timeEmitters":false,"isRotationMode":true,"isExtraBlock":true,"extraBlock":"dot",
    "itemMixins":["*","k"],"spent":{"rotator":1,"bucks":50},"collected":{"кeys":2},"reviveCount":13,
    "levelGoalMultiplier":1.5})";

} // namespace

TEST(LevelRecords, ALevelWithEveryMemberSetHasItsSavedForm)
{
    // The "rotator" entry stands before "bucks" on purpose: the saved text keeps the order of
    // insertion, and a container sorted by key would write them the other way round.
    const LevelData level = {
        .version = 2,
        .goals = {{.name = "gem_red", .current = 4, .required = 9}},
        .cols = 3,
        .rows = 2,
        .numBlocks = 4,
        .queue = {"line2,ab", nullptr, ""},
        .field = {"a..", ".b."},
        .modifiers = {{.name = "keys", .data = "1:0"}},
        .state = GameState::Win,
        .extraRules = ExtraRules::BonusLevel,
        .comboTurns = 5,
        .comboMultiplier = 6,
        .movesCount = 7,
        .revivesAvailable = 8,
        .timeAfterRevive = 10,
        .levelTime = 11,
        .movesAfterRevive = 12,
        .defaultEmitter = "hard",
        .reviveEmitters = false,
        .adventureEmitters = false,
        .timeEmitters = false,
        .isRotationMode = true,
        .isExtraBlock = true,
        .extraBlock = "dot",
        .itemMixins = {"*", "k"},
        .spent = {{"rotator", 1}, {"bucks", 50}},
        .collected = {{"кeys", 2}},
        .reviveCount = 13,
        .levelGoalMultiplier = 1.5f,
    };
    // A round trip alone cannot catch two names swapped in both reading and writing, because the
    // swaps cancel out. Starting from named members does: comboTurns must appear as 5 and
    // comboMultiplier as 6.
    EXPECT_EQ(JsonUtils::GetJsonString(level), Compact(kFullLevel));
}

TEST(LevelRecords, HaveTheirForms)
{
    ExpectForms<LevelData>(kNewLevel, kFullLevel);
    ExpectReadsAs<GoalData>("{}", R"({"name":null,"current":0,"required":0})");
    ExpectReadsAs<CellModifierData>("{}", R"({"name":null,"data":null})");
    // An enum is read from its name as well as from its number, but is written as the number.
    ExpectReadsAs<GameState>(R"("TimeElapsed")", "2");
    ExpectForms<LevelPackData>(R"({"levels":null,"version":0})",
                               R"({"levels":[)" + kFullLevel + "," + kNewLevel + R"(],"version":4})");
    ExpectForms<LevelReplacementData>(R"({"levels":null,"version":0})",
                                      R"({"levels":{"37":)" + kFullLevel + R"(},"version":4})");
    ExpectForms<LevelGoalMultiplierData>(R"({"ranges":null,"version":0})",
                                         R"({"ranges":[{"first":10,"last":19,"multiplier":0.8}],"version":4})");
    ExpectReadsAs<LevelGoalMultiplierData::MultiplierRange>("{}", R"({"first":0,"last":0,"multiplier":0})");
    ExpectForms<DownloadTestLevelsResponse>(
        R"({"data":null,"status":0,"version":null,"timestamp":0})",
        R"({"data":{"levels":[],"version":4},"status":200,"version":"1.2","timestamp":1709380800000})");
}

TEST(LevelRecords, OnlyAnActiveSaveWithAWholeBoardIsResumed)
{
    struct Case {
        std::string_view change;
        bool isProblemLevel;
        bool isValid;
    };
    const Case cases[] = {
        {R"("version":2)", true, true},
        {R"("version":1)", false, true},
        {R"("version":1)", true, false},
        {R"("version":0)", false, false},
        {R"("state":1)", false, false},
        {R"("field":null)", false, false},
        {R"("field":["..."])", false, false},
        {R"("field":["...",".."])", false, false},
        {R"("field":["...",null])", false, false},
        {R"("field":["...",".к."])", false, true},
        {R"("field":[],"rows":0)", false, true},
    };
    for (const auto& [change, isProblemLevel, isValid] : cases) {
        // The doubled braces print as single ones. The change comes last and repeats a member
        // already given, so the cases rely on the later value winning: with "version":1 the text
        // holds version 2 and then 1, and reads as 1. The state is left out and so keeps its
        // default of 0.
        const auto text = fmt::format(R"({{"version":2,"cols":3,"rows":2,"field":["...","..."],{}}})", change);
        EXPECT_EQ(JsonUtils::FromJsonString<LevelData>(text)->IsValid(isProblemLevel), isValid) << change;
    }
}

} // namespace zelkor
