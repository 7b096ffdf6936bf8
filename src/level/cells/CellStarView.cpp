/*
 * Flies a star to the star goal with sparks that follow it. Break frees the square, TakeOff starts
 * sound and sparks, and Land adds the point. The view outlives the landing by kTrailTime so that
 * the sparks can fade.
 */
#include "level/cells/CellStarView.h"

#include "app/Application.h"
#include "core/time/DelayedCall.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/goals/LevelGoals.h"
#include "level/goals/StarGoal.h"
#include "meta/starfall/StarfallManager.h"
#include "ui/audio/SoundCfg.h"

namespace zelkor {

namespace {

constexpr TimeSpan kStartSoundGap = 1s;
constexpr TimeSpan kTrailTime = 1s;

StarGoal& Counter()
{
    return *LevelPanel::instance->goals->starGoal;
}

} // namespace

void CellStarView::SetCell(const std::string& newCellType, const std::string& newItem)
{
    CellView::SetCell(newCellType, newItem);
    star->SetActive(StarfallManager::isOngoing);
}

void CellStarView::Break()
{
    LeaveSquare();
    // Asked again at the break, so the event's state at this moment decides whether the star
    // counts.
    if (!StarfallManager::isOngoing)
        return Unload();

    if (LevelController::skipAnimations) {
        Counter().Add(1, false);
        return Unload();
    }
    Counter().AddFloating(1);
    TakeOff();
    // The sparks aren't a child of the star, so their position is copied on each update.
    Fly(*star, *Counter().container, kGlide, {this, &CellStarView::Land}).OnUpdate(this, [this] {
        particles->GetNode().SetWorldPosition(star->WorldPosition());
    });
}

void CellStarView::TakeOff()
{
    starWithTail->GetNode().SetActive(false);
    // Silent stars don't move the time: with breaks at 0, 0.4 and 1.2 s, the first and third
    // sound.
    if (const DateTime now = Clock::UtcNow(); std::chrono::abs(now - lastStartSoundTime) > kStartSoundGap) {
        Application::snd().starBreakBlock.PlayEffect();
        lastStartSoundTime = now;
    }
    particles->Play();
}

void CellStarView::Land()
{
    star->SetActive(false);
    starImage->GetNode().SetActive(false);
    particles->Stop();
    Application::snd().starSmash.PlayEffect();
    Counter().Add(1, true);
    // Unloading at once would destroy the sparks together with the node.
    DelayedCall::Once(this, &CellStarView::Unload, kTrailTime);
}

} // namespace zelkor
