#include "cheats/AIController.h"

#include <numeric>

#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "cheats/admin/Admin.h"
#include "core/time/DelayedCall.h"
#include "engine/base/Log.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/field/LevelField.h"
#include "level/tray/LevelBlock.h"
#include "level/tray/LevelBlocks.h"
#include "meta/puzzles/PuzzleManager.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

constexpr TimeSpan kStepDelay = 300ms;
constexpr int kMostAttempts = 16;

} // namespace

void AIController::ToggleAI()
{
    // It plays the adventure, to which the tutorial leads by itself: a tutorial board stays with the tutorial that
    // waits for its move.
    if (!aiPlay && LevelPanel::instance && LevelPanel::instance->mode == GameMode::Tutorial)
        return Log::Message("The automatic player takes no tutorial board");

    aiPlay = !aiPlay;
    LevelController::skipAnimations = aiPlay;
    if (!aiPlay) {
        DelayedCall::Remove(&DoMove);
        Admin::ShowLog(sb, "AI Play");
        return;
    }

    currentLevel = 0;
    sb.clear();
    NextLevel();
    DelayedCall::Every(&DoMove);
}

void AIController::Reset()
{
    aiPlay = false;
    sb.clear();
    currentLevel = retries = 0;
    moves.clear();
}

void AIController::DoMove()
{
    const LevelPanel* level = LevelPanel::instance.Get();
    if (!level || level->state != GameState::Active)
        return;

    // The player's hand must not be in the way of the move.
    level->blocks->StopUserActions();
    level->blocks->FinishParking();

    LevelBlock* choice = nullptr;
    BoardMask::Placement best;
    for (LevelBlock* block : level->blocks->list) {
        BoardMask::Placement place;
        if (block->IsEmpty() || !level->field->BestPlaceWithBreakLinesAndPerimeter(
                                    block->Shape(), place.linesBreak, place.perimeterCoef, place.col, place.row))
            continue;
        // A piece that touches nothing is still a move.
        if (!choice ||
            std::pair(place.linesBreak, place.perimeterCoef) > std::pair(best.linesBreak, best.perimeterCoef)) {
            choice = block;
            best = place;
        }
    }
    if (choice)
        level->field->TryPlaceBlock(*choice, best.col, best.row);
}

void AIController::NoMoves()
{
    CountMoves();
    if (++retries < kMostAttempts)
        return DelayedCall::Once(&RestartLevel, kStepDelay);

    sb += fmt::format("?!?!?!?! Level {} Average moves {} cant pass\n", std::exchange(currentLevel, 0), AverageMoves());
    Profile::adventure.CompleteLevel();
    PuzzleManager::CompleteLevel();
    DelayedCall::Once(&NextLevel);
}

void AIController::CompleteLevel()
{
    // With no animations a level is won in the middle of its last move, before that move is counted.
    DelayedCall::Once(&CountWin);
}

void AIController::CountWin()
{
    CountMoves();
    NextLevel();
}

void AIController::NextLevel()
{
    UI::levelPanel.Close();
    if (currentLevel != 0)
        sb += fmt::format("Level {} retries {} Average moves {} complete!\n", currentLevel, retries, AverageMoves());

    currentLevel = Profile::adventure.data->currentLevel;
    retries = 0;
    moves.clear();
    DelayedCall::Once(&StartAdventureLevel, kStepDelay);
}

void AIController::RestartLevel()
{
    UI::levelPanel.Close();
    DelayedCall::Once(&StartAdventureLevel, kStepDelay);
}

void AIController::StartAdventureLevel()
{
    Profile::adventure.data->cachedLevel = nullptr;
    if (!LevelController::PlayAdventure(false))
        CompleteTest();
}

void AIController::CompleteTest()
{
    // With the level screen closed, the report would have nothing behind it to go back to.
    UI::mainMenuPanel.Show();
    if (aiPlay)
        ToggleAI();
}

void AIController::CountMoves()
{
    if (LevelPanel::instance)
        moves.push_back(float(LevelPanel::instance->movesCount));
}

float AIController::AverageMoves()
{
    return moves.empty() ? 0 : std::reduce(moves.begin(), moves.end()) / float(moves.size());
}

} // namespace zelkor
