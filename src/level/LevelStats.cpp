#include "level/LevelStats.h"

#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/features/TutorialProgress.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/field/LevelField.h"
#include "level/goals/LevelGoals.h"
#include "services/stats/events/LevelEvents.h"
#include "services/stats/records/LevelRecords.h"

namespace zelkor {
namespace {

constexpr int kFirstReportedTutorialStep = 4;

template <class MoveEvent>
MoveEvent DescribeMove(const LevelPanel& level, float timeForMove)
{
    MoveEvent event;
    event.timeForMove = timeForMove;
    event.badMove = level.state == GameState::NoMoves;
    event.cleanMove = level.field->breakedLinesLastMove > 0;
    return event;
}

} // namespace

void LevelStats::SendMove(const LevelPanel& level, float timeForMove)
{
    if (level.mode == GameMode::Adventure) {
        auto event = DescribeMove<AdventureMoveEvent>(level, timeForMove);
        event.puzzle = LevelController::GetStatPuzzleName();
        event.level = Profile::adventure.data->currentLevel;
        event.retryCount = Profile::adventure.data->currentLevelFails;
        event.progress = float(level.goals->GetProgressPercent());
        event.movesCount = level.movesCount;
        Stats::Send(event);
    } else if (level.mode == GameMode::Classic || Profile::tutorial.data->step >= kFirstReportedTutorialStep) {
        auto event = DescribeMove<ClassicMoveEvent>(level, timeForMove);
        event.triesCount = Profile::classic.data->triesCount;
        event.score = level.goals->GetClassicScore();
        event.moveCount = level.movesCount;
        Stats::Send(event);
    }
}

void LevelStats::SendExit(const LevelPanel& level, std::string_view status)
{
    const AdventureProgressData& adventure = *Profile::adventure.data;
    const bool isAdventure = level.mode == GameMode::Adventure;
    const bool isClassic = level.mode == GameMode::Classic;

    LevelExitStatEvent record;
    record.levelType = isAdventure ? "adventure" : isClassic ? "classic" : "tutorial";
    record.levelName = isAdventure ? std::to_string(adventure.currentLevel) : "classic";
    record.reviveCount = level.reviveCount;
    record.spendBucks = level.spent.ValueOr(ProfileItems::Bucks, 0);
    record.spendLightning = level.spent.ValueOr(ProfileItems::BoosterLightning, 0);
    record.spendRotator = level.spent.ValueOr(ProfileItems::BoosterRotate, 0);
    record.spendWarehouse = level.spent.ValueOr(ProfileItems::BoosterWarehouse, 0);
    record.progress = level.goals->GetProgressPercent();
    record.levelTime = int(level.levelTime);
    record.movesCount = level.movesCount;
    record.status = status;
    record.result = status == "win";
    record.type = level.complexityName;
    record.openCount = isClassic ? Profile::classic.data->currentLevelOpenCount : adventure.currentLevelOpenCount;
    record.retryCount = isClassic ? 0 : adventure.currentLevelFails;
    ZelkorStats::Send(record);
}

void LevelStats::SendClassicFinish(const LevelPanel& level, int score, bool isRecord)
{
    FinishLevelEvent event;
    event.mode = GameMode::Classic;
    event.currentTry = Profile::classic.data->triesCount;
    event.spent = level.spent;
    event.score = score;
    event.complete = isRecord;
    Stats::Send(event);
}

void LevelStats::SendAdventureFinish(const LevelPanel& level, int levelNumber, bool isWon)
{
    FinishLevelEvent event;
    event.mode = GameMode::Adventure;
    event.puzzle = LevelController::GetStatPuzzleName();
    event.spent = level.spent;
    event.level = levelNumber;
    event.complete = isWon;
    Stats::Send(event);
}

} // namespace zelkor
