/*
 * Checks the shipped adventure levels, puzzle pictures and avatars themselves, not the code that
 * plays or shows them. The fixture loads the configuration and then reads the level packs, in
 * order, into one map keyed by level number. The level tests hand that map to PackRules, whose
 * checks return a list of breaches, so an empty list is a pass and a failure prints what is wrong.
 * One test damages its own copy of the map to show that the checks do report.
 */
#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/profile/features/ProfileAvatars.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/Resources.h"
#include "levels/PackRules.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/PuzzlesData.h"
#include "scheme/level/LevelPackData.h"
#include "support/GameData.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ShippedAdventureTest : public GameTest {
protected:
    ShippedAdventureTest()
    {
        LoadGameData();
        // LoadGameData has to come first, as the bound of this loop is read from the
        // configuration. The loop ends once the map holds levelsCount levels, so it relies on each
        // pack adding some.
        for (int pack = 0; std::ssize(levels) < Cfg::main->levelsCount; ++pack) {
            const auto data = JsonUtils::LoadResource<LevelPackData>(fmt::format("Levels/adventure_{}", pack));
            // The number comes from the map's size before the insertion, so it starts at 1 and
            // runs on from pack to pack: after a pack of 100, the next level is 101.
            for (const LevelData& level : *data->levels)
                levels.emplace(int(levels.size()) + 1, level);
        }
    }

    /// By number.
    std::map<int, LevelData> levels;
};

TEST_F(ShippedAdventureTest, ThreeHundredLevelsGoRoundAgainPastTheOpening)
{
    EXPECT_EQ(Cfg::main->levelsCount, 300);
    EXPECT_EQ(std::ssize(levels), 300);
    // Packs are numbered from 0, so 300 levels in packs of 100 fill adventure_0 to adventure_2,
    // and a fourth pack would never be played.
    EXPECT_FALSE(Resources::ReadText("Levels/adventure_3"));
    // Past the last level the adventure repeats the mixed levels, not those that introduce a kind.
    EXPECT_GE(Cfg::main->repeatStart, 30);
    EXPECT_LT(Cfg::main->repeatStart, Cfg::main->levelsCount);
}

// The rules are those that the level maker keeps, so a pack that it writes passes here.
TEST_F(ShippedAdventureTest, NoTwoBoardsAreAlikeAndNoneStartsWithAFullLine)
{
    EXPECT_THAT(PackRules::BoardsAreFreshAndOpen(levels), IsEmpty());
}

TEST_F(ShippedAdventureTest, EachKindArrivesAloneAndIsMixedLater)
{
    EXPECT_THAT(PackRules::KindsArriveAloneAndMixLater(levels), IsEmpty());
}

TEST_F(ShippedAdventureTest, GoalsAskForWhatTheBoardHoldsAndEveryFifteenthLevelIsABonus)
{
    EXPECT_THAT(PackRules::GoalsFitTheBoards(levels), IsEmpty());
}

TEST_F(ShippedAdventureTest, ABreachOfTheRulesNamesItsLevelAndTheRule)
{
    // A bubble drawn onto the second board of the opening, as the maker dresses it.
    LevelData& second = levels.at(2);
    // 64 characters with a single bubble at index 40. The goal added next asks for just that one,
    // so mixing is the only rule broken.
    second.modifiers = {{"bubbles", std::string(40, ' ') + '.' + std::string(23, ' ')}};
    second.goals->push_back({"bubbles", 0, 1});
    EXPECT_THAT(PackRules::Breaches(levels),
                ElementsAre(HasSubstr(
                    "level 2 mixes in bubbles and gems, which no level before it held alone, where each kind")));

    // Three more breaches join the first. ElementsAre fixes the order of the report as well, which
    // doesn't go by level: level 4 is named before level 2.
    second.goals->back().required = 2;
    levels.at(4).field = levels.at(1).field;
    // 30 is a multiple of 15, so this level has to be a bonus level, and clearing its rules ends
    // that.
    levels.at(30).extraRules = 0;
    EXPECT_THAT(PackRules::Breaches(levels),
                ElementsAre(HasSubstr("level 4 has the board of level 1"), HasSubstr("level 2 mixes in bubbles"),
                            HasSubstr("level 2 asks for 2 bubbles where its board holds 1"),
                            HasSubstr("level 30 is not a bonus level")));
}

TEST_F(ShippedAdventureTest, TwentyPicturesInFiveCategoriesHaveAPartForEachLevel)
{
    int parts = 0;
    std::map<std::string, int> categories;
    for (const PuzzleItemData& puzzle : *Cfg::puzzles->list) {
        parts += puzzle.jigsawCount();
        ++categories[*puzzle.category];
        EXPECT_TRUE(Resources::ReadFile(*Cfg::puzzles->remoteFolder + *puzzle.id + ".jpg")) << *puzzle.id;
    }
    // The parts of all the pictures together must equal the number of levels: 300 over 20
    // pictures, or 15 for each on average.
    EXPECT_EQ(parts, std::ssize(levels));
    EXPECT_EQ(Cfg::puzzles->list->size(), 20u);
    EXPECT_THAT(categories, testing::SizeIs(5));
    EXPECT_THAT(categories, testing::Each(testing::Pair(testing::_, 4)));
}

TEST_F(ShippedAdventureTest, EightBuiltInAvatarsAndTwoCollectionsOfTwelveAreAllThere)
{
    EXPECT_GE(Cfg::main->defaultAvatars->size(), 8u);
    for (const std::string& avatar : *Cfg::main->defaultAvatars)
        EXPECT_TRUE(Sprite::Find("UI/Profile/Avatars/" + avatar)) << avatar;
    EXPECT_EQ(Cfg::avatars->collections->size(), 2u);
    for (const auto& [collection, data] : *Cfg::avatars->collections) {
        EXPECT_EQ(ProfileAvatars::AvatarsOf(collection).size(), 12u) << collection;
        // Besides its twelve avatars, a collection needs a .jpg cover and a .png of its main
        // avatar, which makes 14 names to look for.
        std::vector<std::string> files = {collection + "_cover.jpg", ProfileAvatars::MainAvatarOf(collection) + ".png"};
        for (const std::string& avatar : ProfileAvatars::AvatarsOf(collection))
            files.push_back(avatar + ".png");
        for (const std::string& file : files)
            EXPECT_TRUE(Resources::ReadFile(*Cfg::avatars->remoteFolder + file)) << file;
    }
}

} // namespace
} // namespace zelkor
