// The level in play as a record, which the progress keeps after every move, and back.

#include <climits>

#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "level/LevelPanel.h"
#include "level/field/LevelField.h"
#include "level/goals/LevelGoals.h"
#include "level/tray/LevelBlock.h"
#include "level/tray/LevelBlocks.h"
#include "level/tray/LevelExtraBlock.h"

namespace zelkor {
namespace {

constexpr int kSaveVersion = 2;

int WholeSeconds(float seconds)
{
    return int(std::min<double>(seconds, INT_MAX));
}

} // namespace

void LevelPanel::Adopt(const LevelData& level)
{
    state = level.state;
    extraRules = level.extraRules;
    field->comboTurns = level.comboTurns;
    field->comboMultiplier = level.comboMultiplier;
    if (level.defaultEmitter && level.defaultEmitter != LevelData::kEmitterNotSet)
        defaultEmitterName = FindEmitter(*level.defaultEmitter).GetName();
    reviveEmitters = level.reviveEmitters;
    adventureEmitters = level.adventureEmitters;
    timeEmitters = level.timeEmitters;
    movesCount = level.movesCount;
    reviveCount = level.reviveCount;
    movesAfterRevive = level.movesAfterRevive;
    revivesAvailable = level.revivesAvailable;
    timeAfterRevive = float(level.timeAfterRevive);
    levelTime = float(level.levelTime);
    spent = level.spent.OrEmpty();
    collected = level.collected.OrEmpty();
}

Nullable<LevelData> LevelPanel::GetLevelData()
{
    if (state != GameState::Active)
        return nullptr;
    if (!emitter)
        SelectBestEmitter();

    return LevelData{
        .version = kSaveVersion,
        .goals = goals->GetGoalsProgress(),
        .cols = field->cols,
        .rows = field->rows,
        .numBlocks = int(blocks->list.size()),
        .queue = blocks->GetQueueString(),
        .field = field->GetFieldString(),
        .modifiers = field->GetModifiers(),
        .state = state,
        .extraRules = extraRules,
        .comboTurns = field->comboTurns,
        .comboMultiplier = field->comboMultiplier,
        .movesCount = movesCount,
        .revivesAvailable = revivesAvailable,
        .timeAfterRevive = WholeSeconds(timeAfterRevive),
        .levelTime = WholeSeconds(levelTime),
        .movesAfterRevive = movesAfterRevive,
        .defaultEmitter = defaultEmitterName,
        .reviveEmitters = reviveEmitters,
        .adventureEmitters = adventureEmitters,
        .timeEmitters = timeEmitters,
        .isRotationMode = blocks->isRotationMode,
        .isExtraBlock = blocks->extraBlock->isOpened,
        .extraBlock = blocks->extraBlock->block->GetUniqueName(),
        .itemMixins = blocks->itemMixins,
        .spent = spent,
        .collected = collected,
        .reviveCount = reviveCount,
    };
}

void LevelPanel::SaveLevelData()
{
    if (mode == GameMode::Adventure) {
        Profile::adventure.CacheLevel(GetLevelData());
    } else if (mode == GameMode::Classic) {
        // The move that ends the game leaves no save, but its points count.
        Profile::classic.RaiseMaxScore(goals->GetClassicScore());
        Profile::classic.CacheLevel(GetLevelData());
    }
}

} // namespace zelkor
