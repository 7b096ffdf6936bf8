/*
 * Follows a level from its last move through the window that shows its result and on to the menu
 * or a new game. The fixture loads a cramped level, makes the one move that ends it and, for bonus
 * levels, starts with three bucks already collected. Tests then tap, wait, pause or end the run at
 * different points, and compare the grants and the saved items. A bonus has to be paid exactly
 * once, whichever way the player leaves.
 */
#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "journeys/LevelJourney.h"
#include "level/LevelController.h"
#include "level/results/AdventureGoalsPanel.h"
#include "level/revive/LifesOnLevelList.h"
#include "meta/puzzles/PuzzleManager.h"
#include "services/stats/events/MetaEvents.h"

namespace zelkor {
namespace {

class Results : public LevelJourney {
protected:
    /// With a score of 1.
    void LoseClassicGame(int best)
    {
        game.StartWith({.level = 5, .prepare = [=] { Profile::classic.data->maxScore = best; }});
        play.Classic(CrampedLevel());
        MakeLastMove();
        game.WaitFor("cancelBtn").Tap("cancelBtn").WaitFor("retryBtn").Wait(2s);
    }

    /// With three bucks collected.
    void MakeLastBonusMove(GoalData goal = {"bonusbucks", 3, 50})
    {
        // Starts a fresh game, so a test that needs an earlier level in the same run calls
        // PlayToLastBonusMove directly.
        game.StartWith({.level = 12});
        PlayToLastBonusMove(goal);
    }

    void PlayToLastBonusMove(GoalData goal)
    {
        LevelData level = CrampedLevel({goal});
        level.extraRules = ExtraRules::BonusLevel;
        // Matches the default goal, which stands at 3 of 50. The last move leaves that goal far
        // from its target and the level is lost, while a goal such as a score of 1 is won by the
        // same move.
        level.collected = TextMap<int>{{"bucks", 3}};
        play.Adventure(level);
        MakeLastMove();
    }

    void EndBonusLevel()
    {
        MakeLastBonusMove();
        // Returns with the bonus window open and nothing tapped, so the test decides how the bonus
        // is collected.
        game.WaitFor("takeBtn").Wait(4s);
    }

    void WaitForMenu()
    {
        game.WaitUntil([] { return UI::adventureMenuPanel.isShow; }, 5s);
    }
};

TEST_F(Results, TheGoalsWindowShowsTheRevivesLeftAndMakesWayForTheLevel)
{
    LevelData level = CrampedLevel({{"gem_red", 0, 5}, {"gem_blue", 0, 5}});
    level.revivesAvailable = 2;
    game.StartWith({.level = 12});
    play.Adventure(level);
    // Leaves the level and enters it again through PlayAdventure, which shows the goals window for
    // the level in progress.
    UI::levelPanel.Close();
    LevelController::PlayAdventure(false);

    game.Wait(500ms);
    EXPECT_EQ(game.Text("AdventureGoalsPanel/levelLabel"), "Level 12");
    EXPECT_TRUE(game.Sees("divider"));
    // Three places, of which the two revives left are lit.
    EXPECT_EQ(UI::adventureGoalsPanel.As<AdventureGoalsPanel>()->lifesOnLevel->data, (std::vector{true, true, false}));
    // The goals window still covers the level. Once it has gone by itself, the button below it can
    // be tapped.
    EXPECT_FALSE(game.CanTap("backBtn"));
    game.WaitFor("backBtn", 5s);
    EXPECT_FALSE(UI::adventureGoalsPanel.isShow);
}

TEST_F(Results, AWinLeadsToTheAdventureMenuByItself)
{
    game.StartWith({.level = 5});
    play.Adventure(CrampedLevel({{"score", 0, 1}}));
    MakeLastMove();
    // Back and a tap in the corner must neither close the window early nor hold it up. It is still
    // there after 2.7 seconds and gone 0.4 seconds later.
    game.WaitUntil([] { return UI::adventureCompletePanel.isShow; }).Back().TapAt({0, 0}).Wait(2700ms);
    EXPECT_TRUE(UI::levelPanel.isShow);
    EXPECT_EQ(host.audio.Music(), nullptr);

    game.Wait(400ms);
    EXPECT_TRUE(UI::adventureMenuPanel.isShow);
    EXPECT_FALSE(UI::levelPanel.isShow || UI::adventureCompletePanel.isShow);
}

TEST_F(Results, BeatingTheClassicRecordIsCelebratedAndLeadsToANewGame)
{
    LoseClassicGame(0);
    EXPECT_EQ(game.Text("ClassicRecordPanel/scoreLabel"), "1");
    // Exactly one, so a sound started twice would fail.
    EXPECT_EQ(host.audio.Count("Sounds/classicRecord"), 1);

    game.Tap("retryBtn");
    EXPECT_FALSE(UI::classicRecordPanel.isShow);
    EXPECT_EQ(LevelDriver::Level().mode, GameMode::Classic);
    EXPECT_EQ(Profile::classic.data->maxScore, 1);
}

TEST_F(Results, ALesserClassicScoreIsShownBesideTheBest)
{
    LoseClassicGame(1001);
    EXPECT_EQ(game.Text("ClassicGameOverPanel/scoreLabel"), "1");
    // Shown without a gap between the thousands.
    EXPECT_EQ(game.Text("bestScoreLabel"), "1001");
}

TEST_F(Results, ABonusIsGrantedOnceWhateverIsTappedWhileTheAdPlays)
{
    EndBonusLevel();
    // The advertisement stays open until End is called, which leaves time to tap both buttons
    // again while its result is unknown.
    host.ads.outcome = FakeAdNetwork::Outcome::StaysOpen;
    game.Tap("doubleBtn").Tap("doubleBtn").Tap("takeBtn").Wait(1s);
    // Nothing may be paid before the outcome is known, not even by takeBtn. Afterwards there is
    // one grant of 3 times 2.
    EXPECT_TRUE(grants.empty());

    host.ads.End(FakeAdNetwork::Outcome::Watched);
    WaitForMenu();
    EXPECT_EQ(grants, Texts{"6 bucks double_bonus"});
}

TEST_F(Results, ACancelledDoublingGrantsTheSingleBonus)
{
    EndBonusLevel();
    // The doubling is lost but the bucks are not: the single 3 are granted, and the game goes on
    // to the menu without another tap.
    host.ads.outcome = FakeAdNetwork::Outcome::ClosedEarly;
    game.Tap("doubleBtn");
    WaitForMenu();
    EXPECT_EQ(grants, Texts{"3 bucks single_bonus"});
}

TEST_F(Results, APauseOnTheBonusWindowDoesNotAddToTheBonus)
{
    // Each button is tried in a run of its own, with its total from the three bucks collected.
    for (const auto& [button, total] : {std::pair{"takeBtn", "3"}, std::pair{"doubleBtn", "6"}}) {
        const std::string bucks = EarlierRun([&, button = button] {
            EndBonusLevel();
            // Two pauses while the window is open. If leaving the game paid the bonus and the
            // button paid it again, the total would be above 3 or 6.
            game.Pause().Resume().Pause().Resume().Wait(1s).Tap(button);
            WaitForMenu();
            return std::to_string(game.Items("bucks"));
        });
        EXPECT_EQ(bucks, total);
    }
}

TEST_F(Results, CollectingIsTheMainActionOnceThereIsNothingToDouble)
{
    // With bucks collected, doubling is offered and takeBtn has the orange look; with none,
    // doubleBtn is hidden and takeBtn turns green.
    for (const auto& [collected, look] : {std::pair{TextMap<int>{{"bucks", 3}}, "UI/Skin/Buttons/Orange"},
                                          std::pair{TextMap<int>{}, "UI/Skin/Buttons/Green"}}) {
        EarlierRun([&, collected = collected, look = look] {
            LevelData level = CrampedLevel({{"bonusbucks", 3, 50}});
            level.extraRules = ExtraRules::BonusLevel;
            level.collected = collected;
            game.StartWith({.level = 12});
            play.Adventure(level);
            MakeLastMove();
            game.WaitFor("takeBtn").Wait(1s);
            EXPECT_EQ(game.Sees("doubleBtn"), !collected.empty());
            EXPECT_EQ(game.Get("takeBtn").Get<Image>().GetSprite()->path, look);
        });
    }
}

TEST_F(Results, ClosingTheGameBeforeTheBonusWindowKeepsTheBonus)
{
    // The first goal is lost and the player stays on level 12; the second is won by the last move
    // and leads to level 13. The three bucks are kept either way.
    for (const auto& [goal, outcome] : {std::pair{GoalData{"bonusbucks", 3, 50}, "3 bucks, level 12"},
                                        std::pair{GoalData{"score", 0, 1}, "3 bucks, level 13"}}) {
        EarlierRun([&, goal = goal] {
            MakeLastBonusMove(goal);
            // Confirms that the run ends before the window opens, so the bonus must have been
            // saved without its help.
            EXPECT_FALSE(UI::bonusLevelEndedPanel.isShow);
        });
        const std::string kept = EarlierRun([&] {
            // Started without options, so the bucks and the level come from the save of the run
            // before.
            game.Start();
            return fmt::format("{} bucks, level {}", game.Items("bucks"), Profile::adventure.data->currentLevel);
        });
        EXPECT_EQ(kept, outcome);
    }
}

TEST_F(Results, ALostBonusLevelLeavesThePictureAsItIs)
{
    for (const bool isAfterAWin : {false, true}) {
        EarlierRun([&] {
            game.StartWith({.level = 12});
            // The second pass first wins an ordinary level in the same run, so that anything its
            // reveal leaves behind would show up after the lost bonus level.
            if (isAfterAWin) {
                play.Adventure(CrampedLevel({{"score", 0, 1}}));
                MakeLastMove();
                WaitForMenu();
                game.Wait(5s);
            }
            int reveals = 0;
            // Added after that win, so its own reveal is not counted and the expected number is 0
            // in both passes.
            Stats::Add<PuzzleEvent>(&host, [&](const PuzzleEvent&) { ++reveals; });
            PlayToLastBonusMove({"bonusbucks", 3, 50});
            game.WaitFor("takeBtn").Wait(4s);
            const int level = Profile::adventure.data->currentLevel;
            // Copied by value before the window is left. A reference would follow any change and
            // make the comparison with the label below pointless.
            const PuzzleStateData current = *PuzzleManager::currentState;
            game.Tap("takeBtn");
            WaitForMenu();
            game.Wait(1s);

            EXPECT_EQ(Profile::adventure.data->currentLevel, level);
            EXPECT_EQ(reveals, 0);
            EXPECT_FALSE(game.Sees("blockTaps") || game.Sees("comingSoon") || UI::puzzleCompletedPanel.isShow);
            // The label has to show the same opened parts out of the picture's total as before.
            EXPECT_EQ(game.Get("jigsawProgress").FindBelow<Label>()->Text(),
                      fmt::format("{}/{}", current.openedParts, current.puzzleData.jigsawCount()));
            EXPECT_TRUE(game.CanTap("adventureBtn"));
        });
    }
}

TEST_F(Results, ClosingTheGameOnTheBonusWindowKeepsTheBonus)
{
    // The run ends with the window open and neither button tapped; the next one must find the
    // single bonus, not the doubled one.
    EarlierRun([&] { EndBonusLevel(); });
    game.Start();
    EXPECT_EQ(game.Items("bucks"), 3);
}

} // namespace
} // namespace zelkor
