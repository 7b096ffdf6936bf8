/*
 * Stages level goals in the level's head and in window form, and the floating texts that rise over
 * a classic board. Head, WithEvents and Classic each return a closure that keeps its arguments
 * until the page is staged, and the table at the end pairs those closures with page names. The
 * boards share kBoard, so pages differ by goals, flags and timing.
 */
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "engine/scene/Canvas.h"
#include "gallery/GalleryPage.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/field/LevelField.h"
#include "level/floats/FloatManager.h"
#include "level/goals/LevelGoals.h"
#include "meta/starfall/StarfallManager.h"
#include "support/LevelDriver.h"
#include "support/TestHost.h"
#include "templates/level/GoalTemplates.h"
#include "templates/skin/Skin.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

using Goals = std::vector<GoalData>;

// One entry has equal numbers (gem_green, 8 and 8), so a finished goal appears beside unfinished
// ones; kMost does the same with gem_purple.
const Goals kGems{{"gem_red", 4, 10}, {"gem_blue", 1, 12}, {"gem_green", 8, 8}};
const Goals kMost{
    {"gem_yellow", 0, 24}, {"gem_purple", 6, 6}, {"bubbles", 2, 16}, {"rocks", 0, 9}, {"timepressing", 0, 180}};
const Goals kScore{{"score", 640, 1500}, {"timepressing", 25, 120}};
const Goals kBucks{{"bonusbucks", 7, 40}};

const std::vector<std::string> kBoard{"pp    tt", "p      t", "      yy", "  gg  y ",
                                      "oog  ooo", "b    o g", "bb     g", " b rrr g"};

LevelPanel& Open(Driver& game, const Goals& goals)
{
    return LevelDriver(game.StartWith({.level = 2})).Adventure(MakeLevel(kBoard, {}, goals)).Level();
}

GalleryPage::Staging Head(const Goals& goals)
{
    // The closure holds a reference, not a copy, so the list must outlive it. The pages pass
    // namespace-scope constants; a temporary would dangle by the time the stage runs.
    return [&goals](Driver& game) {
        Open(game, goals);
        game.Wait(1s);
    };
}

GalleryPage::Staging WithEvents(bool isOnline)
{
    return [isOnline](Driver& game) {
        game.StartWith({.level = 2}).Host().device.isNetworkReachable = isOnline;
        // Both flags are static state, raised before LevelPanel::Show so that they are already set
        // when the level opens.
        LevelController::isAvatarsWasActive = StarfallManager::isOngoing = true;
        LevelData level = MakeLevel(kBoard, {}, kMost);
        level.modifiers = {{"keys", "0,0,1,0"}, {"stars", "7,7"}};
        level.collected = TextMap<int>{{"stars", 12}};
        // The level is shown directly here rather than through LevelDriver::Adventure, so the
        // stage closes the menu and waits for play to become possible itself.
        UI::mainMenuPanel.Close();
        LevelPanel::Show(level, true, GameMode::Adventure);
        LevelDriver(game).WaitUntilPlayable();
        game.Wait(2s);
    };
}

void ShowWindowForms(Driver& game)
{
    Node& root = skin::Group(Open(game, kGems).GetNode()).With<Canvas>(20);
    const auto window = skin::Window(root, {}, {940, 1560}).WithoutTitle().WithoutClose();
    // kMost is listed twice, with isResult off and on, to compare the two forms of the same goals.
    const std::pair<const Goals&, bool> rows[] = {
        {kGems, false}, {kMost, false}, {kMost, true}, {kScore, false}, {kBucks, false}};
    // Five rows, 295 apart, land at 180, 475, 770, 1065 and 1360, inside the window's height of
    // 1560. Another row would start at 1655, so the window would have to grow.
    float down = 180;
    for (const auto& [goals, isResult] : rows) {
        WindowGoals(window.body).AtTop(down)->SetData(goals, 1, isResult, LevelGoals::kWindowPostfix);
        down += 295;
    }
    game.Wait(1500ms);
}

GalleryPage::Staging Classic(TimeSpan wait, void (*play)(LevelPanel&))
{
    return [=](Driver& game) {
        game.StartWith({.level = 2});
        // The record stays just above the 12480 points added below. Floats-record then adds 320,
        // and 12800 passes 12750.
        Profile::classic.data->maxScore = 12750;
        LevelPanel& level = LevelDriver(game).Classic(MakeLevel(kBoard)).Level();
        level.goals->AddPoints("score", 12480);
        level.field->comboMultiplier = 5;
        level.field->comboTurns = 2;
        level.UpdateComboEffect(false);
        game.Wait(3s);
        // The board gets 3 s to settle before play runs, so the page's own wait is measured from
        // the float's start and picks the moment shown.
        play(level);
        game.Wait(wait);
    };
}

void FloatCombo(LevelPanel& level)
{
    FloatManager::ScoreUp(400, *level.fieldArea, {300, 0});
    FloatManager::ComboUp(5, *level.fieldArea, {300, 0});
}

void FloatCheer(LevelPanel& level)
{
    FloatManager::ScoreUp(1200, *level.fieldArea, {-60, 0});
    FloatManager::CheerUp(4, *level.fieldArea, {-60, 0});
}

void FloatEveryCheer(LevelPanel& level)
{
    // Each cheer goes 170 lower than the last, from -170 for 2 lines to -850 for 6, which leaves
    // height 0 for FullEmptyUp.
    for (int lines = 2; lines <= 6; ++lines)
        FloatManager::CheerUp(lines, *level.fieldArea, {0, float(lines - 1) * -170});
    FloatManager::FullEmptyUp(*level.fieldArea, {});
}

const GalleryPage pages[] = {
    {"Goals-gems", Head(kGems)},
    {"Goals-score", Head(kScore)},
    {"Goals-bucks", Head(kBucks)},
    {"Goals-events", WithEvents(true)},
    {"Goals-offline", WithEvents(false)},
    {"Goals-window", ShowWindowForms},
    {"Floats-combo", Classic(300ms, FloatCombo)},
    {"Floats-cheer", Classic(300ms, FloatCheer)},
    {"Floats-cheers", Classic(1500ms, FloatEveryCheer)},
    {"Floats-record", Classic(1300ms, [](LevelPanel& level) { level.goals->AddPoints("score", 320); })},
};

} // namespace
} // namespace zelkor
