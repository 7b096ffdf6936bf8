/*
 * Follows a player from a won level through the adventure menu, the main menu and the puzzles tab.
 * Each won level opens one part of the current picture, and collected keys fly to their counter,
 * so the tests check that both are counted once, whatever interrupts the animation. Wins are
 * either played through LevelDriver or staged with ReturnFromWonLevel, which skips the level
 * itself. Tests with EarlierRun end one run and start another on the same profile to see what was
 * saved.
 */
#include "support/Menus.h"

#include <algorithm>

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/features/PuzzleProgress.h"
#include "core/stats/Stats.h"
#include "engine/text/Label.h"
#include "level/LevelController.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/menu/AdventureMenuPanel.h"
#include "meta/menu/MenuPuzzleController.h"
#include "meta/profile/Notifications.h"
#include "meta/puzzles/PuzzlesTabBehaviour.h"
#include "meta/tutorial/TutorialManager.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/AvatarsData.h"
#include "services/stats/events/MetaEvents.h"
#include "support/GameTest.h"
#include "support/LevelDriver.h"
#include "ui/UI.h"
#include "ui/lang/LangText.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {
namespace {

class MenuJourney : public GameTest {
protected:
    // The named node may be a parent of the label. A Label must exist at or below it, as the
    // result is dereferenced unchecked.
    std::string TextOf(std::string_view name) { return game.Get(name).FindBelow<Label>()->Text(); }

    /// Which pieces of the card still cover its picture, in reading order.
    static std::string Covered(const JigsawView& view)
    {
        std::string pieces;
        // The card has two sets of pieces, and only the set of the frame in use tells the truth.
        // An active piece hides its part, so a picture of eight with three open gives five # and
        // three dots.
        for (const Node* piece : view.smallFrame->IsActive() ? view.smallParts : view.parts)
            pieces += piece->IsActive() ? '#' : '.';
        return pieces;
    }
    std::string Covered() { return Covered(game.Get("pictureCard").Get<MenuPuzzleController>()); }
    int OpenParts() { return int(std::ranges::count(Covered(), '.')); }

    void WinWithKeys(int count)
    {
        StartInMenu(game, {.level = 20});
        LevelController::isAvatarsWasActive = true;
        // The first letter of this key is a Cyrillic к. Typed with a Latin k it would be another
        // entry, and no keys would arrive. It has to be set before the return from the level,
        // which is what sets the keys flying.
        LevelController::collected["кeys"] = count;
        ReturnFromWonLevel(game);
    }

    /// Up to the window of the win, with two keys.
    void PlayAndWinWithKeys()
    {
        // Both numbers are 2, which fixes the yield that the tests count on. The change goes
        // through prepare so that it is in place before the level is played.
        StartInMenu(game, {.level = 20, .prepare = [] { Cfg::avatars->keysOnLevel->assign({2, 2}); }});
        LevelDriver(game).Adventure(MakeLevel({"rrr ", "    ", "    ", "    "}, {"s1"}, {{"score", 0, 1}})).PlayOn();
        game.WaitUntil([] { return UI::adventureCompletePanel.isShow; }, 5s);
    }

    static CategoryPuzzlesBehaviour& Category(size_t index)
    {
        // The instance is there only once the puzzles tab has been opened, so call OpenPuzzlesTab
        // first.
        return *PuzzlesTabBehaviour::instance->main->list->items.at(index);
    }
};

TEST_F(MenuJourney, AWonLevelOpensOnePartThatEveryMenuAndTheNextRunShow)
{
    const std::string covered = EarlierRun([&] {
        std::string reported;
        Stats::Add<PuzzleEvent>({WholeRun(), [&](const PuzzleEvent& event) {
                                     // Reports are joined without a separator, so the comparison
                                     // with a single "lighthouse 3" also fails if the event is
                                     // sent twice.
                                     reported += fmt::format("{} {}", event.puzzle, event.progress);
                                 }});
        game.StartWith({.level = 3});
        EXPECT_FALSE(game.Sees("profileBtn"));
        LevelDriver(game).Adventure(MakeLevel({"rrr ", "    ", "    ", "    "}, {"s1"}, {{"score", 0, 1}})).PlayOn();
        game.WaitFor("blockTaps");
        // The new part is still covered here: two levels were won before this one, and the third
        // part opens only during the reveal.
        EXPECT_EQ(OpenParts(), 2);

        game.WaitFor("homeBtn");
        EXPECT_EQ(TextOf("jigsawProgress"), "3/8");
        EXPECT_EQ(reported, "lighthouse 3");
        const std::string revealed = Covered();
        EXPECT_EQ(game.Tap("homeBtn").Sees("AdventureMenuPanel"), false);
        EXPECT_EQ(Covered(), revealed);
        return revealed;
    });

    game.Start();
    EXPECT_EQ(TextOf("adventureLabel"), "Level 4");
    EXPECT_EQ(OpenParts(), 3);
    // Compares the pattern and not just the number, since the same three parts must be open after
    // a restart.
    EXPECT_EQ(Covered(), covered);
    game.Tap("adventureBtn");
    EXPECT_EQ(PanelManager::Stack().front(), &UI::levelPanel);
    EXPECT_FALSE(UI::mainMenuPanel.isShow);
}

TEST_F(MenuJourney, ATapSkipsTheRevealExceptInTheTutorial)
{
    ReturnFromWonLevel(game.StartWith({.level = 2}));
    TutorialManager::isTutorial = true;
    // In the tutorial the tap is swallowed and the one part from level 1 stays alone. With the
    // flag off, the same tap finishes the reveal at once, with its sound played a single time.
    game.Tap("blockTaps");
    EXPECT_EQ(OpenParts(), 1);

    TutorialManager::isTutorial = false;
    game.Tap("blockTaps").Frames(2);
    EXPECT_EQ(OpenParts(), 2);
    EXPECT_TRUE(game.CanTap("adventureBtn"));
    EXPECT_EQ(host.audio.Count("Sounds/jigsawPlaced"), 1);
}

TEST_F(MenuJourney, ACompletedPictureIsShownAndFliesToTheProfile)
{
    // Level 8 opens the last of the eight parts, which brings up the window of the finished
    // picture.
    ReturnFromWonLevel(game.StartWith({.level = 8})).WaitFor("okBtn");
    EXPECT_EQ(TextOf("puzzleDesc"), "Lighthouse");
    game.Tap("okBtn").Wait(200ms);
    EXPECT_TRUE(game.Sees("completedPuzzle"));
    // While the picture flies the menu cannot be left, and the notification is not yet set. It is
    // set by the time the main menu is open, and opening the puzzles tab clears it.
    EXPECT_FALSE(game.CanTap("homeBtn"));
    EXPECT_FALSE(Notifications::newPuzzle);

    game.WaitFor("homeBtn").Tap("homeBtn");
    EXPECT_TRUE(Notifications::newPuzzle);
    EXPECT_EQ(TextOf("descLabel"), "Sandcastle");
    OpenPuzzlesTab(game);
    EXPECT_FALSE(Notifications::newPuzzle);
}

TEST_F(MenuJourney, WithNoLevelWonThePictureStaysAsItIs)
{
    // Opens the adventure menu without reporting a win. The second call comes after a real win, to
    // show that the old win is not replayed: the count stays at 3/8.
    const auto returnFromLostBonusLevel = [&] {
        UI::mainMenuPanel.Close();
        AdventureMenuPanel::Show();
        EXPECT_TRUE(game.Frames(2).CanTap("homeBtn"));
    };
    game.StartWith({.level = 3});
    returnFromLostBonusLevel();
    EXPECT_EQ(TextOf("jigsawProgress"), "2/8");

    ReturnFromWonLevel(game).WaitFor("homeBtn").Tap("homeBtn");
    returnFromLostBonusLevel();
    EXPECT_EQ(TextOf("jigsawProgress"), "3/8");
}

TEST_F(MenuJourney, AfterTheLastLevelOnlyClassicIsLeft)
{
    // Leaves no level to go on to after the third, so homeBtn2 appears in place of the usual
    // buttons.
    const auto endAtThree = [] {
        Cfg::main->repeatStart = 0;
        Cfg::main->levelsCount = 3;
    };
    ReturnFromWonLevel(game.StartWith({.level = 3, .prepare = endAtThree})).WaitFor("homeBtn2");
    EXPECT_FALSE(game.Sees("adventureBtn"));

    game.Tap("homeBtn2").Tap("adventureBtn");
    EXPECT_TRUE(game.Sees("MainMenuPanel/noLevelsState"));
    game.Tap("classicBtn");
    EXPECT_TRUE(UI::levelPanel.isShow);
    EXPECT_FALSE(UI::mainMenuPanel.isShow);
}

TEST_F(MenuJourney, KeysCountAsTheyLandAndOnlyOnceAcrossAPause)
{
    WinWithKeys(3);
    game.WaitUntil([] { return AvatarsManager::GetKeysCount() > 0; });
    EXPECT_EQ(AvatarsManager::GetKeysCount(), 1);
    // The pause credits the two keys still in the air, taking the count from 1 to 3. They go on to
    // land with their sounds after the resume, but must not be added again.
    game.Pause();
    EXPECT_EQ(AvatarsManager::GetKeysCount(), 3);
    game.Resume().Wait(3s);
    UI::adventureMenuPanel.Close();
    EXPECT_EQ(AvatarsManager::GetKeysCount(), 3);
    EXPECT_EQ(host.audio.Count("Sounds/avatarKey"), 3);
}

TEST_F(MenuJourney, KeysThatHaveNotSetOffSurviveClosingTheGame)
{
    // The run ends right after the return, before any key has had time to land.
    EarlierRun([&] { WinWithKeys(2); });
    game.Start();
    EXPECT_EQ(AvatarsManager::GetKeysCount(), 2);
}

TEST_F(MenuJourney, KeysSurviveClosingTheGameBeforeTheMenuOpens)
{
    EarlierRun([&] { PlayAndWinWithKeys(); });
    game.Start();
    EXPECT_EQ(AvatarsManager::GetKeysCount(), 2);
}

TEST_F(MenuJourney, KeysCountedAtAPauseBeforeTheMenuStillFlyAndCountOnce)
{
    PlayAndWinWithKeys();
    // Playing the level may make the same sound, so only what is heard after this point is
    // compared.
    const auto heardInLevel = host.audio.Count("Sounds/avatarKey");
    game.Pause().Resume().Pause().Resume().WaitFor("homeBtn").Tap("homeBtn");
    EXPECT_EQ(host.audio.Count("Sounds/avatarKey") - heardInLevel, 2);
    EXPECT_EQ(AvatarsManager::GetKeysCount(), 2);
}

TEST_F(MenuJourney, KeysCountWhenTheMenuClosesButNotOffline)
{
    WinWithKeys(2);
    UI::adventureMenuPanel.Close();
    EXPECT_EQ(AvatarsManager::GetKeysCount(), 2);

    // The network goes only after the first pair has been counted. The second pair must then add
    // neither sound nor key, even at a pause, which would otherwise credit it.
    host.device.isNetworkReachable = false;
    LevelController::collected["кeys"] = 2;
    ReturnFromWonLevel(game.Wait(2s)).Wait(5s).Pause();
    EXPECT_EQ(host.audio.Count("Sounds/avatarKey"), 2);
    EXPECT_EQ(AvatarsManager::GetKeysCount(), 2);
}

TEST_F(MenuJourney, ThePuzzlesTabOpensOnlyCompletePicturesAndLeadsIntoTheLevel)
{
    // Level 12 is past the eight parts of the first picture, so item 0 is complete and item 1 is
    // the one on the menu's card.
    game.StartWith({.level = 12});
    const std::string covered = Covered();
    OpenPuzzlesTab(game);
    EXPECT_TRUE(game.Sees("puzzlesHeader"));
    EXPECT_FALSE(game.Sees("archiveTab"));
    EXPECT_EQ(Category(1).state, CategoryState::Locked);
    EXPECT_EQ(Category(0).levelLabel->GetNode().Get<Label>().Text(), "Levels 1–52");

    const auto& pictures = Category(0).puzzles->items;
    EXPECT_EQ(Covered(*pictures.at(1)), covered);
    EXPECT_FALSE(game.Tap(pictures.at(1)->GetNode()).Sees("fullView"));
    game.Tap(pictures.at(0)->GetNode()).Wait(1s);
    EXPECT_EQ(TextOf("fullLabel"), "Lighthouse");
    game.Tap("fullViewCloseBtn");

    const float openTop = Category(1).GetNode().WorldPosition().y;
    // The tap folds the first category, and the one below moves by the height of its content. The
    // next tap unfolds it again, which brings playBtn back into reach.
    game.Tap(Category(0).header->GetNode()).Frame();
    EXPECT_NEAR(Category(1).GetNode().WorldPosition().y - openTop, 688, 1);
    game.Tap(Category(0).header->GetNode()).Frame().Tap("playBtn");
    EXPECT_EQ(PanelManager::Stack().front(), &UI::levelPanel);
    EXPECT_FALSE(UI::mainMenuPanel.isShow);
}

TEST_F(MenuJourney, TheArchiveListsTheOlderPicturesThatStillExist)
{
    game.StartWith({.level = 12});
    // Only "owl" still has a picture to show; the other id must be passed over. The list is filled
    // before the tab opens.
    Profile::puzzleDeprecated.data->completedPuzzles = {"owl", "withdrawn"};
    OpenPuzzlesTab(game).Tap("archiveTab").Wait(1s).Tap("archived").Wait(1s);
    EXPECT_EQ(TextOf("fullLabel"), "Night Owls");
}

} // namespace
} // namespace zelkor
