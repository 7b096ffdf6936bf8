/*
 * Ends a classic game with a score that counts up from zero and a button for a new game. The base
 * class clears the music, runs the count and handles the retry; the two derived windows call its
 * OnShow first and then add their own sound, and the game over window also the best score.
 */
#include "level/results/ClassicResultPanel.h"

#include "app/Application.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "core/math/Easings.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "level/LevelController.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/audio/SoundController.h"
#include "ui/components/TapHandler.h"

namespace zelkor {
namespace {

constexpr float kCountTime = 1.5f;
constexpr float kCountSwell = 0.3f;

} // namespace

void ClassicResultPanel::OnCreate()
{
    retryBtn->onTap.Add(this, &ClassicResultPanel::WhenRetry);
}

void ClassicResultPanel::OnShow(const PanelData& data)
{
    SoundController::ClearMusic();
    score = data.Get<int>(0);
    // Shows zero at once, in place of whatever text the label held before the tween's first step.
    UpdateScore(0);
    Tween::Value(this, 0, 1, kCountTime, [this](float rate) { UpdateScore(rate); });
}

void ClassicResultPanel::UpdateScore(float rate)
{
    // A score of 1000 reads 500 at rate 0.5. The product is taken in double because a float cannot
    // hold every whole number above 16777216, and the count must end on the exact score.
    scoreLabel->SetText(std::to_string(static_cast<int>(double{Clamp01(rate)} * score)));
    scoreLabel->GetNode().SetScale(1 + kCountSwell * Easings::PunchParabola(rate));
}

void ClassicResultPanel::WhenRetry()
{
    Application::snd().tapBtn.PlayEffect();
    UI::levelPanel.Close();
    Close();
    LevelController::PlayNewClassic();
}

void ClassicRecordPanel::OnShow(const PanelData& data)
{
    ClassicResultPanel::OnShow(data);
    Application::snd().classicRecord.PlayEffect();
}

void ClassicGameOverPanel::OnShow(const PanelData& data)
{
    ClassicResultPanel::OnShow(data);
    Application::snd().classicLose.PlayEffect();
    bestScoreLabel->SetText(std::to_string(Profile::classic.data->maxScore));
}

} // namespace zelkor
