/*
 * Keeps two scores: currentImmidiate takes points at once, while current follows it through
 * CountUp, pass by pass, and is the one drawn. UpdateView runs TakeRecord on the drawn score, so
 * the record falls when the player sees it reached and not when the points are earned. From then
 * on currentRecord rises together with current.
 */
#include "level/goals/ClassicScoreGoalView.h"

#include "app/Application.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "core/time/DelayedCall.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/floats/FloatManager.h"
#include "level/goals/LevelGoals.h"
#include "ui/audio/SoundCfg.h"

namespace zelkor {
namespace {

/// Each pass covers a tenth of the way that is left.
constexpr int kCountUpDivisor = 10;
constexpr float kMarkerTime = 0.4f;
constexpr float kMarkerGrowth = 1.1f;

} // namespace

void ClassicScoreGoalView::SetData(const GoalData& goalData, float levelGoalMultiplier, bool isResult)
{
    // The record and its flag are set before the base call, which redraws at once and would
    // otherwise test the score against stale values. A score that starts level with the record or
    // above it counts as hit, so it is not celebrated.
    currentRecord = Profile::classic.data->maxScore;
    isRecordHited = goalData.current >= currentRecord;
    GoalView::SetData(goalData, levelGoalMultiplier, isResult);
    currentImmidiate = current;
}

void ClassicScoreGoalView::Add(int points, bool /*removeFloating*/)
{
    currentImmidiate += points;
    if (!LevelController::skipAnimations) {
        DelayedCall::Every(this, &ClassicScoreGoalView::CountUp);
        return;
    }
    current = currentImmidiate;
    UpdateView(false);
}

void ClassicScoreGoalView::CountUp()
{
    if (current >= currentImmidiate) {
        LevelGoals::CheckRunningLevelLater();
        DelayedCall::Remove(this, &ClassicScoreGoalView::CountUp);
        return;
    }
    // The step is at least 1, as the division gives 0 for a gap under 10 and the count would never
    // arrive. A gap of 100 closes by 10, then 9, then 8; below 20 it closes one by one.
    current += std::max(1, (currentImmidiate - current) / kCountUpDivisor);
    UpdateView(true);
}

void ClassicScoreGoalView::UpdateView(bool animate)
{
    // After the record has fallen, animated redraws leave the marker alone, so they don't disturb
    // the tween that is bringing it down.
    const bool isNewRecord = TakeRecord();
    if (isNewRecord && animate)
        CelebrateRecord();
    else if (isRecordHited && !animate)
        PlaceMarker(1);

    label->SetText(std::to_string(current));
    recordLabel->SetText(std::to_string(currentRecord));
}

void ClassicScoreGoalView::Clear()
{
    current = currentImmidiate;
    DelayedCall::Remove(this, &ClassicScoreGoalView::CountUp);
    // The save holds these points already, so the resumed game would find its record beaten and never count it.
    TakeRecord();
}

bool ClassicScoreGoalView::TakeRecord()
{
    // Raising the record first means the test below passes only if current has reached the old
    // one. A tie counts.
    currentRecord = std::max(currentRecord, current);
    if (isRecordHited || current < currentRecord)
        return false;

    isRecordHited = true;
    Profile::classic.RecordHited();
    return true;
}

void ClassicScoreGoalView::CelebrateRecord()
{
    Application::snd().recordHited.PlayEffect();
    Tween::Value(this, 0, 1, kMarkerTime, [this](float share) { PlaceMarker(share); }).SetEase(Ease::OutBack);
    FloatManager::Record(*LevelPanel::instance->fieldArea);
}

void ClassicScoreGoalView::PlaceMarker(float share)
{
    // OutBack runs past 1 before it settles, and the clamp keeps the label's alpha from going
    // below 0. Halfway, with the default heights, the marker is at 23 with a scale of 1.55, and
    // the label is half faded.
    const float way = Clamp01(share);
    record->SetLocalPosition({record->LocalPosition().x, Lerp(upPosition, downPosition, way)});
    record->SetScale(1 + kMarkerGrowth * way);
    label->SetAlpha(1 - way);
}

} // namespace zelkor
