#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/profile/features/ProfileAvatars.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/Resources.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/PuzzlesData.h"
#include "scheme/level/LevelPackData.h"
#include "support/GameData.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

std::string Modifier(const LevelData& level, std::string_view name)
{
    for (const CellModifierData& modifier : level.modifiers.OrEmpty()) {
        if (modifier.name == name)
            return *modifier.data;
    }
    return {};
}

/// What a level's board holds at the start.
struct Board {
    explicit Board(const LevelData& level)
    {
        for (const NullableText& row : *level.field)
            squares += *row;
        for (const char square : squares) {
            outline += square == ' ' ? ' ' : '#';
            counterHits += std::isdigit(square) ? square - '0' : 0;
        }
        bubbles = int(std::ranges::count(Modifier(level, "bubbles"), '.'));

        std::string numbers = Modifier(level, "rocks");
        std::ranges::replace(numbers, ',', ' ');
        std::istringstream rocks(numbers);
        for (int col, row, width, height, value; rocks >> col >> row >> width >> height >> value;) {
            rockHits += value;
            for (int i = 0; i < width * height; ++i)
                outline.at(size_t((row + i / width) * level.cols + col + i % width)) = '#';
        }
    }

    std::string squares;
    /// A mark for each taken square, row after row.
    std::string outline;
    int counterHits = 0;
    int rockHits = 0;
    int bubbles = 0;
};

int Required(const LevelData& level, std::string_view name)
{
    const auto goal = std::ranges::find_if(*level.goals, [&](const GoalData& each) { return each.name == name; });
    return goal != level.goals->end() ? goal->required : 0;
}

std::set<std::string> KindsOn(const LevelData& level)
{
    const Board board(level);
    const std::pair<const char*, bool> kinds[] = {
        {"gems", std::ranges::any_of(board.squares, [](char square) { return std::isupper(square); })},
        {"counters", board.counterHits > 0},
        {"rocks", board.rockHits > 0},
        {"bubbles", board.bubbles > 0},
        {"time", Required(level, "timepressing") > 0},
        {"size", level.cols != 8}};
    std::set<std::string> present;
    for (const auto& [kind, isThere] : kinds) {
        if (isThere)
            present.insert(kind);
    }
    return present;
}

class ShippedAdventureTest : public GameTest {
protected:
    ShippedAdventureTest()
    {
        LoadGameData();
        for (int pack = 0; std::ssize(levels) < Cfg::main->levelsCount; ++pack) {
            const auto data = JsonUtils::LoadResource<LevelPackData>(fmt::format("Levels/adventure_{}", pack));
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
    EXPECT_FALSE(Resources::ReadText("Levels/adventure_3"));
    // Past the last level the adventure repeats the mixed levels, not those that introduce a kind.
    EXPECT_GE(Cfg::main->repeatStart, 30);
    EXPECT_LT(Cfg::main->repeatStart, Cfg::main->levelsCount);
}

TEST_F(ShippedAdventureTest, NoTwoBoardsAreAlikeAndNoneStartsWithAFullLine)
{
    std::map<std::string, int> firstWith;
    for (const auto& [number, level] : levels) {
        const std::string outline = Board(level).outline;
        EXPECT_EQ(firstWith.emplace(outline, number).first->second, number);

        std::set<int> openRows;
        std::set<int> openCols;
        for (int i = 0; i < std::ssize(outline); ++i) {
            if (outline[size_t(i)] == ' ') {
                openRows.insert(i / level.cols);
                openCols.insert(i % level.cols);
            }
        }
        EXPECT_EQ(std::ssize(openRows) + std::ssize(openCols), level.rows + level.cols) << "level " << number;
    }
}

TEST_F(ShippedAdventureTest, EachKindArrivesAloneAndIsMixedLater)
{
    std::set<std::string> known;
    std::set<std::string> mixed;
    for (const auto& [number, level] : levels) {
        const std::set<std::string> kinds = KindsOn(level);
        if (kinds.size() == 1)
            known.insert(*kinds.begin());
        else
            mixed.insert(kinds.begin(), kinds.end());
        ASSERT_TRUE(std::ranges::includes(known, kinds)) << "level " << number;
    }
    EXPECT_THAT(KindsOn(levels.at(1)), testing::IsEmpty());
    EXPECT_EQ(mixed.size(), 6u);
}

TEST_F(ShippedAdventureTest, GoalsAskForWhatTheBoardHoldsAndEveryFifteenthLevelIsABonus)
{
    for (const auto& [number, level] : levels) {
        SCOPED_TRACE(number);
        const Board board(level);
        EXPECT_EQ(Required(level, "rocks"), board.counterHits + board.rockHits);
        EXPECT_EQ(Required(level, "bubbles"), board.bubbles);
        // The tray brings more gems of the colours that are asked for.
        for (const std::string color : {"red", "green", "blue", "yellow", "orange", "purple"})
            EXPECT_EQ(Required(level, "gem_" + color) > 0,
                      std::ranges::count(board.squares, std::toupper(color[0])) > 0);

        EXPECT_EQ(level.extraRules == ExtraRules::BonusLevel, number % 15 == 0);
        EXPECT_EQ(Required(level, "bonusbucks") > 0, number % 15 == 0);
    }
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
        std::vector<std::string> files = {collection + "_cover.jpg", ProfileAvatars::MainAvatarOf(collection) + ".png"};
        for (const std::string& avatar : ProfileAvatars::AvatarsOf(collection))
            files.push_back(avatar + ".png");
        for (const std::string& file : files)
            EXPECT_TRUE(Resources::ReadFile(*Cfg::avatars->remoteFolder + file)) << file;
    }
}

} // namespace
} // namespace zelkor
