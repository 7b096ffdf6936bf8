#include "level/boosters/LevelBoosters.h"

#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

constexpr int kLastLevelWithoutBoosters = 3;

} // namespace

void LevelBoosters::ShowBoostersWindows()
{
    // While a window is up, or the level is closing, the next booster would be marked as shown unseen.
    if (!GetNode().IsActive() || !UI::levelPanel.isShow || UI::boosterOpenedPanel.isShow)
        return;

    const bool isShown = lightning->ShowWindow() || rotateBlocks->ShowWindow() || extraBlock->ShowWindow();
    raycaster->takesPointer = !isShown;
    // Not Once: a listener that adds itself again during a fire is called by that same fire.
    if (isShown)
        UI::boosterOpenedPanel.onClosed.Add(this, &LevelBoosters::ShowBoostersWindows);
    else
        UI::boosterOpenedPanel.onClosed.Remove(this, &LevelBoosters::ShowBoostersWindows);
}

void LevelBoosters::AnimateBoosters()
{
    if (!GetNode().IsActive())
        return;

    Sequence sequence(this);
    bool isAnimated = rotateBlocks->AnimateOpening(sequence);
    isAnimated |= lightning->AnimateOpening(sequence);
    isAnimated |= extraBlock->AnimateOpening(sequence);
    if (!isAnimated)
        return;

    raycaster->takesPointer = false;
    sequence.AppendCallback(this, [this] { raycaster->takesPointer = true; });
}

void LevelBoosters::OnCreate()
{
    GetNode().SetActive(Profile::adventure.data->currentLevel > kLastLevelWithoutBoosters);
}

} // namespace zelkor
