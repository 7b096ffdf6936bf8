/*
 * Shows a key while the avatar flag is set and flies it to the keys goal when its block breaks.
 * SetCell and Break test the same flag, so a hidden key isn't counted.
 */
#include "level/cells/CellKeyView.h"

#include "app/Application.h"
#include "engine/scene/Node.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/goals/AvatarKeysGoal.h"
#include "level/goals/LevelGoals.h"
#include "ui/audio/SoundCfg.h"

namespace zelkor {

namespace {

AvatarKeysGoal& Counter()
{
    return *LevelPanel::instance->goals->keysGoal;
}

} // namespace

void CellKeyView::SetCell(const std::string& newCellType, const std::string& newItem)
{
    CellView::SetCell(newCellType, newItem);
    key->SetActive(LevelController::isAvatarsWasActive);
}

void CellKeyView::Break()
{
    LeaveSquare();
    if (!LevelController::isAvatarsWasActive)
        return Unload();

    if (LevelController::skipAnimations) {
        Counter().Add(1, false);
        return Unload();
    }
    // Pairs with the Add(1, true) in Land. The branch above has no flight, so it adds the point at
    // once with false.
    Counter().AddFloating(1);
    Fly(*key, *Counter().container, kDart, {this, &CellKeyView::Land});
}

void CellKeyView::Land()
{
    Application::snd().avatarKey.PlayEffect();
    Counter().Add(1, true);
    Unload();
}

} // namespace zelkor
