/*
 * Stages the windows that end or interrupt a level, so that the gallery can picture them. Each
 * page pairs a name with a staging, and most stagings come from small factories that differ only
 * in the goals, the player or the booster they are given. A staging starts the game, enters a
 * level where one is needed, opens its window with fixed numbers and then waits a set time, which
 * decides the moment that the picture shows.
 */
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "gallery/GalleryPage.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/boosters/BoosterOpenedPanel.h"
#include "level/results/AdventureFailedPanel.h"
#include "level/results/BonusLevelEndedPanel.h"
#include "level/revive/ReviveTestPanel.h"
#include "support/LevelDriver.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

// One goal is met and two fall short (8 of 8, 5 of 12, 2 of 6), so a window that lists them shows
// both cases.
const std::vector<GoalData> kGems = {{"gem_red", 8, 8}, {"gem_blue", 5, 12}, {"gem_green", 2, 6}};
const std::vector<GoalData> kScore = {{"score", 640, 800}};

LevelData Board(std::vector<GoalData> goals)
{
    return MakeLevel({"pp    tt", "pR     t", "      yy", "      yB", "oooo  oo", "b      g", "bb     g", "Gb rrr g"},
                     {}, std::move(goals));
}

void Play(Driver& game, const StartOptions& player, std::vector<GoalData> goals = kGems)
{
    LevelDriver(game.StartWith(player)).Adventure(Board(std::move(goals)));
}

GalleryPage::Staging Goals(std::vector<GoalData> goals, int revives)
{
    // Captured by copy: the staging runs after this function has returned, when its parameters are
    // gone.
    return [=](Driver& game) {
        LevelData level = Board(goals);
        level.revivesAvailable = revives;
        LevelDriver(game.StartWith({.level = 12})).Adventure(level);
        // The driver has already entered the level once. It is closed and entered again through
        // the controller, and the short wait leaves the picture at that second entry.
        UI::levelPanel.Close();
        LevelController::PlayAdventure(false);
        game.Wait(900ms);
    };
}

GalleryPage::Staging NewBooster(std::string item)
{
    return [=](Driver& game) {
        Play(game, {.level = 12});
        BoosterOpenedPanel::Show(item, 3);
        game.Wait(3500ms);
    };
}

GalleryPage::Staging Revive(StartOptions player)
{
    return [=](Driver& game) {
        Play(game, player);
        ReviveTestPanel::Show();
        game.Wait(2700ms);
    };
}

GalleryPage::Staging Complete(std::vector<GoalData> goals)
{
    return [=](Driver& game) {
        // No goals are passed on, so the board beneath keeps kGems even when the window is given a
        // score.
        Play(game, {.level = 12});
        UI::adventureCompletePanel.Show(goals);
        game.Wait(1200ms);
    };
}

GalleryPage::Staging Failed(std::vector<GoalData> goals)
{
    return [=](Driver& game) {
        Play(game, {.level = 12});
        AdventureFailedPanel::Show(goals, 1);
        game.Wait(1s);
    };
}

GalleryPage::Staging Bonus(TextMap<int> collected)
{
    return [=](Driver& game) {
        // No board is played here: the window takes its totals straight from the map, which may be
        // empty.
        game.StartWith({.level = 12});
        BonusLevelEndedPanel::Show(collected);
        game.Wait(3s);
    };
}

void EndClassic(Driver& game, Panel& window, int score)
{
    game.StartWith({.level = 12});
    // The record has to be in place before the window opens. One caller passes 12480, equal to it,
    // and the other 3275, well below.
    Profile::classic.data->maxScore = 12480;
    window.Show(score);
    game.Wait(2s);
}

const GalleryPage pages[] = {
    {"AdventureGoalsPanel", Goals({{"gem_red", 0, 8}, {"gem_blue", 0, 12}, {"gem_green", 0, 6}}, 2)},
    {"AdventureGoalsPanel-score", Goals({{"score", 0, 800}}, LevelData::kUnlimitedRevives)},
    {"AdventureCompletePanel", Complete({{"gem_red", 8, 8}, {"gem_blue", 12, 12}, {"gem_green", 6, 6}})},
    {"AdventureCompletePanel-score", Complete({{"score", 820, 800}})},
    {"AdventureFailedPanel", Failed(kGems)},
    {"AdventureFailedPanel-score", Failed(kScore)},
    {"BonusLevelEndedPanel", Bonus({{"bucks", 48}})},
    {"BonusLevelEndedPanel-empty", Bonus({})},
    {"ClassicRecordPanel", [](Driver& game) { EndClassic(game, UI::classicRecordPanel, 12480); }},
    {"ClassicGameOverPanel", [](Driver& game) { EndClassic(game, UI::classicGameOverPanel, 3275); }},
    {"BoosterOpenedPanel", NewBooster("lightning")},
    {"BoosterOpenedPanel-rotator", NewBooster("rotator")},
    {"BoosterOpenedPanel-warehouse", NewBooster("warehouse")},
    {"ReviveTestPanel", Revive({.level = 12, .items = {{"lifes", 3}}})},
    {"ReviveTestPanel-countdown", Revive({.level = 6})},
    {"ReviveTestPanel-bundle", Revive({.level = 14})},
    {"ReviveTestPanel-lifes", Revive({.level = 12})},
    {"LevelPanel-boosters-locked",
     [](Driver& game) {
         Play(game, {.level = 5, .items = {{"rotator", 3}}});
         game.Tap("extraBlock").Wait(700ms);
     }},
    {"LevelPanel-boosters-tip",
     [](Driver& game) {
         Play(game, {.level = 12, .items = {{"lightning", 120}, {"rotator", 1}}});
         game.Tap("rotateBlocks").Press("lightning").Wait(1200ms);
     }},
};

} // namespace
} // namespace zelkor
