/*
 * Holds up the win by what the field still has and not by its own tally: IsAccomplished asks
 * KeysLeft, so a key lost offline is missing from currentKeys but does not block the level. Add
 * books the keys through Take, then redraws and asks for a check.
 */
#include "level/goals/AvatarKeysGoal.h"

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/field/LevelField.h"
#include "level/goals/LevelGoals.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

int KeysLeft()
{
    return LevelPanel::instance->field->GetAvatarsKeysLeft();
}

} // namespace

void AvatarKeysGoal::Init()
{
    Start(LevelController::isAvatarsWasActive, currentKeys, KeysLeft());
}

void AvatarKeysGoal::OnPointerClick(const PointerEvent&)
{
    UI::avatarsRulesPanel.Show();
}

void AvatarKeysGoal::Add(int keys, bool removeFloating)
{
    Take(currentKeys, keys, removeFloating);
    UpdateView(true);
    LevelGoals::CheckRunningLevelLater();
}

bool AvatarKeysGoal::IsAccomplished(bool withFloating) const
{
    // A level without the event must still be winnable.
    if (!isShowed)
        return true;
    return (withFloating || floatingPoints == 0) && KeysLeft() == 0;
}

void AvatarKeysGoal::ShowCount()
{
    // Keys in flight count as still to come: 2 on the field and 1 flying show 3, and 2 once the
    // flying one is taken off floatingPoints.
    const int toCome = KeysLeft() + floatingPoints;
    label->SetText(std::to_string(toCome));
    label->GetNode().SetActive(toCome != 0);
    greenMark->SetActive(toCome == 0);
}

void AvatarKeysGoal::SetZoom(float scale)
{
    label->GetNode().SetScale(scale);
    greenMark->SetScale(scale);
}

} // namespace zelkor
