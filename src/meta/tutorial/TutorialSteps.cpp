/*
 * Holds the tutorial's scripts and the two boards they use. A script runs on the spot up to a
 * co_yield and goes on when that wait is over; reaching its end completes the step. An error
 * thrown on the way is caught in NextAction and fails the step. The back button's flag is static
 * and outlasts a step, so each script sets it at its start.
 */
#include "meta/tutorial/TutorialSteps.h"

#include "engine/scene/Node.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/field/LevelField.h"
#include "level/tray/LevelBlocks.h"
#include "meta/menu/AdventureMenuPanel.h"
#include "services/ads/AdMediation.h"
#include "ui/UI.h"
#include "ui/components/TapHandler.h"

namespace zelkor {
namespace {

constexpr int kBoardGoal = 24;
constexpr float kAdmireTime = 1.5f;

LevelData MakeBoard(const std::vector<std::string>& rows, const std::string& piece)
{
    LevelData level;
    level.adventureEmitters = false;
    level.timeEmitters = false;
    level.goals = std::vector<GoalData>{{"score", 0, kBoardGoal}};
    level.queue->assign({"", piece, ""});
    level.field->assign(rows.begin(), rows.end());
    return level;
}

LevelData BlueBoard()
{
    // The gap is two cells wide in rows 4 and 5, counted from 0. The square placed at column 3,
    // row 4 fills columns 3 and 4 of both rows, which is where the hint points.
    return MakeBoard({"        ", "        ", "        ", "        ", "rrr  rrr", "rrr  rrr", "        ", "        "},
                     "s2,bbbb");
}

LevelData YellowBoard()
{
    // Columns 3 and 4 are full but for rows 2 and 3, so the square at column 3, row 2 completes
    // both.
    LevelData level = MakeBoard(
        {"   gg   ", "   gg   ", "        ", "        ", "   gg   ", "   gg   ", "   gg   ", "   gg   "}, "s2,yyyy");
    level.comboTurns = 3;
    level.comboMultiplier = 0;
    return level;
}

void PrepareForBoard()
{
    AdMediation::banner.Show(UI::BottomBanner);
    LevelPanel::hideBackBtn = true;
}

void PlayAdventure()
{
    // The throw ends the script, and through onFailed the manager aborts the tutorial and returns
    // the player to a menu.
    if (!LevelController::PlayAdventure(false))
        throw Error("The adventure has no level for the tutorial");
}

AdventureMenuPanel& Menu()
{
    return *Handle(UI::adventureMenuPanel.As<AdventureMenuPanel>());
}

} // namespace

TutorialScript Step2PlaceBlue::RunActions()
{
    PrepareForBoard();
    // When a level screen already exists, no new board or hint is made and the script waits on
    // that screen.
    if (!LevelPanel::instance) {
        LevelPanel::Show(BlueBoard(), false, GameMode::Tutorial);
        co_yield Action<PanelOpenedAction>(UI::levelPanel);
        LevelPanel::instance->ShowPlaceHint(3, 4, "s2", "b");
    }
    // Or the board is over without it, as the debug buttons can make it.
    co_yield Action()
        .WaitSignal(LevelPanel::instance->field->onBlockPlaced)
        .WaitSignal(LevelPanel::instance->onTutorialBoardOver);

    // With the tray hidden, no further piece can be picked up during the 1.5 s before the screen
    // closes.
    LevelPanel::instance->blocks->container->SetActive(false);
    co_yield Action().WaitTime(kAdmireTime);
    UI::levelPanel.Close();
}

TutorialScript Step3PlaceYellow::RunActions()
{
    PrepareForBoard();
    LevelPanel::Show(YellowBoard(), false, GameMode::Tutorial);
    // The hint needs the screen's instance but not the end of its opening, so it is added between
    // the two waits.
    co_yield Action<PanelShownAction>(UI::levelPanel);
    LevelPanel::instance->ShowPlaceHint(3, 2, "s2", "y");
    co_yield Action<PanelOpenedAction>(UI::levelPanel);
    // Or the board is over without it, as the debug buttons can make it.
    co_yield Action()
        .WaitSignal(LevelPanel::instance->field->onBlockPlaced)
        .WaitSignal(LevelPanel::instance->onTutorialBoardOver);

    LevelPanel::instance->blocks->container->SetActive(false);
    co_yield Action().WaitTime(kAdmireTime);
    UI::levelPanel.Close();
}

TutorialScript Step4PlayAdventure::RunActions()
{
    LevelPanel::hideBackBtn = true;
    PlayAdventure();
    co_yield Action<PanelOpenedAction>(UI::levelPanel);
    // The level counts as over once the adventure menu has opened.
    co_yield Action<PanelOpenedAction>(UI::adventureMenuPanel);
}

TutorialScript Step5TapNextLevel::RunActions()
{
    LevelPanel::hideBackBtn = false;
    Menu().homeBtn->GetNode().SetActive(false);
    // The hand sits on the button's pivot and is removed with the wait, since autoClear is left
    // on.
    co_yield Action<TapHandlerAction>(*Menu().adventureBtn).AddHand(0, 0);
}

TutorialScript StepPlayAdventure::RunActions()
{
    LevelPanel::hideBackBtn = false;
    PlayAdventure();
    // Waiting for the level first matters: if the menu were still open at this point, the wait
    // below would be over at once.
    co_yield Action<PanelOpenedAction>(UI::levelPanel);
    co_yield Action<PanelOpenedAction>(UI::adventureMenuPanel);
}

TutorialScript StepAdventureMenu::RunActions()
{
    LevelPanel::hideBackBtn = false;
    co_yield Action<TapHandlerAction>(*Menu().adventureBtn);
}

} // namespace zelkor
