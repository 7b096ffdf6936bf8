// The buttons that the level screen shows in debug mode.

#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "cheats/AIController.h"
#include "engine/text/Label.h"
#include "level/LevelPanel.h"
#include "level/field/FieldCell.h"
#include "level/field/LevelField.h"
#include "level/goals/LevelGoals.h"
#include "level/tray/LevelBlocks.h"
#include "ui/components/TapHandler.h"

namespace zelkor {
namespace {

constexpr int kDebugPoints = 100;

} // namespace

void LevelPanel::WireDebugPanel()
{
    refreshBtn->onTap.Add(blocks, &LevelBlocks::RegenerateBlocks);
    completeBtn->onTap.Add(this, &LevelPanel::DebugComplete);
    noMovesBtn->onTap.Add(this, &LevelPanel::DebugNoMoves);
    aiBtn->onTap.Add(&AIController::ToggleAI);
    emitterBtn->onTap.Add(this, &LevelPanel::DebugChangeEmitter);
    onEmitterChange.Add(this, &LevelPanel::DebugUpdateEmitterName);
    Profile::settings.onToggleDebug.Add(this, &LevelPanel::WhenToggleDebug);
}

void LevelPanel::WhenToggleDebug()
{
    debugPanel->SetActive(Profile::settings.data->debug);
}

void LevelPanel::DebugComplete()
{
    if (mode != GameMode::Adventure)
        return goals->AddPoints("score", kDebugPoints);

    goals->CompleteAll();
    for (FieldCell* cell : field->cells)
        cell->DebugComplete();
}

void LevelPanel::DebugNoMoves()
{
    if (state == GameState::NoMoves)
        return;
    state = GameState::NoMoves;
    blocks->StopUserActions();
    field->Clear();
    NoMoves();
}

void LevelPanel::DebugChangeEmitter()
{
    const auto current = std::ranges::find(emitters, emitter, &std::unique_ptr<EmitterBase>::get);
    emitter = emitters[size_t(current - emitters.begin() + 1) % emitters.size()].get();
    onEmitterChange.Fire(emitter->GetName());
}

void LevelPanel::DebugUpdateEmitterName(const std::string& name)
{
    emitterLabel->SetText(name);
}

} // namespace zelkor
