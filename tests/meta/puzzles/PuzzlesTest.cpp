/*
 * Checks that the puzzle in progress and the number of finished ones follow from the completed
 * levels and the list of pictures. Most tests set the level, run PuzzleManager::Init and read its
 * states; one also takes in the older puzzle record. The last test covers the loading of a cover
 * picture from the network.
 */
#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/features/PuzzleProgress.h"
#include "engine/graphics/RawImage.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "meta/puzzles/PuzzleManager.h"
#include "support/GameData.h"
#include "support/GameTest.h"
#include "templates/puzzles/PuzzlePictures.h"

namespace zelkor {
namespace {

class PuzzlesTest : public GameTest {
protected:
    PuzzlesTest()
    {
        LoadGameData();
        // A picture takes 18 parts and a small one 8, so "a" spans levels 0 to 17, "b" 18 to 25
        // and "c" 26 to 43. At 44 the list is used up.
        Cfg::puzzles->list = {{.id = "a"}, {.id = "b", .isSmall = true}, {.id = "c"}};
    }

    static void InitAfter(int completedLevels)
    {
        // The profile stores the level to be played next, hence one more than the completed count.
        Profile::adventure.data->currentLevel = completedLevels + 1;
        PuzzleManager::Init();
    }

    static std::string Describe(const Nullable<PuzzleStateData>& state)
    {
        return state ? fmt::format("{} {}", state->puzzleData.id, state->openedParts) : "none";
    }
};

TEST_F(PuzzlesTest, ThePictureFollowsFromTheCompletedLevels)
{
    const std::tuple<int, const char*, int> cases[] = {
        {0, "a 0", 0},   {17, "a 17", 0}, {18, "b 0", 1},  {26, "c 0", 2},
        {43, "c 17", 2}, {44, "none", 3}, {90, "none", 3},
    };
    for (const auto& [levels, state, completed] : cases) {
        InitAfter(levels);
        EXPECT_EQ(Describe(PuzzleManager::currentState), state);
        EXPECT_EQ(PuzzleManager::GetCompletedCount(), completed) << levels;
    }
}

TEST_F(PuzzlesTest, TheLastPartMovesOnToTheNextPicture)
{
    // 25 levels less the 18 of "a" leave "b" at 7 of its 8 parts, so one more level finishes it.
    InitAfter(25);
    PuzzleManager::CompleteLevel();
    EXPECT_EQ(Describe(PuzzleManager::previousState), "b 7");
    EXPECT_EQ(Describe(PuzzleManager::currentState), "c 0");
}

TEST_F(PuzzlesTest, TheOlderRecordFreezesOnceAndItsPicturesCountOnce)
{
    PuzzleProgressData& older = *Profile::puzzleDeprecated.data;
    older.completedPuzzles = {"a"};
    older.currentPuzzle = "old";
    InitAfter(20);
    older.currentPuzzle = "later";
    // The second Init must neither add "later" nor move the freeze level from 20.
    InitAfter(26);

    EXPECT_THAT(*older.completedPuzzles, testing::ElementsAre("a", "old"));
    EXPECT_EQ(older.freezeLevel, 20);
    // 26 levels finish "a" and "b", and the older record adds "old". "a" stands in both but counts
    // once, which makes 3.
    EXPECT_EQ(PuzzleManager::GetCompletedCount(), 3);
}

TEST_F(PuzzlesTest, ACoverShowsOnlyThePictureAskedForLast)
{
    Cfg::puzzles->remoteFolder = "https://pictures.test/";
    host.web.Answer("/a.jpg", *Resources::ReadFile("Pictures/puzzles/fox.jpg"));
    PuzzleLoadedImage& cover = *PuzzlePicture(Scene::Root(), 720);

    cover.SetCover("a");
    // The second request comes while the first is under way. The answer for "a" must not be shown
    // when it arrives, so the default cover stays.
    cover.SetCover("missing");
    game.Frames(3);
    EXPECT_EQ(cover.image->GetSprite(), cover.defaultCover);

    cover.SetCover("a");
    // No frame passes after this request: the picture fetched before is shown at once.
    EXPECT_EQ(cover.image->PictureSize(), Vec2(1080, 720));
}

} // namespace
} // namespace zelkor
