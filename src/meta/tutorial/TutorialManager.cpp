/*
 * Drives the tutorial by the step number stored in the profile. GetStep maps the number to a
 * script, LoadAndStartStep runs it, and its onComplete leads to NextStep, which stores a new
 * number and loads again. The chain ends in Finish when a number has no step, or in Abort when a
 * script fails or the tutorial is not to be resumed. Both set a flag in the profile that makes
 * Start return false from then on.
 */
#include "meta/tutorial/TutorialManager.h"

#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/features/TutorialProgress.h"
#include "core/logs/Logs.h"
#include "core/stats/Stats.h"
#include "engine/base/Log.h"
#include "level/LevelPanel.h"
#include "meta/tutorial/TutorialSteps.h"
#include "services/stats/events/MetaEvents.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

/// From here on the player knows the game: a restart does not resume these steps, and a good player skips them.
constexpr int kFirstOptionalStep = 5;
// GetStep has no case for this number, so storing it makes the next load finish the tutorial.
constexpr int kPastLastStep = 9;
constexpr int kSkilledClassicScore = 1000;

TutorialData& Progress()
{
    return *Profile::tutorial.data;
}

void Trace(std::string_view what)
{
    if (Logs::isActive)
        Log::Message("[TutorialManager] {}", what);
}

} // namespace

bool TutorialManager::Start()
{
    if (Progress().aborted || Progress().completed)
        return false;
    // A player who left at step 6, for instance, has the tutorial aborted at the next start
    // instead of resumed.
    if (Progress().step >= kFirstOptionalStep) {
        Abort();
        return false;
    }
    if (Progress().step == 0) {
        Profile::tutorial.SetStep(1);
        Stats::Send(TutorialStepEvent(TutorialStepEvent::kStarted));
    }

    isTutorial = true;
    LoadAndStartStep();
    // A stored number that names no step has ended it already, with nothing on the screen.
    return isTutorial;
}

std::shared_ptr<TutorialStep> TutorialManager::GetStep()
{
    switch (Progress().step) {
    case 1:
    case 2: return std::make_shared<Step2PlaceBlue>();
    case 3: return std::make_shared<Step3PlaceYellow>();
    case 4: return std::make_shared<Step4PlayAdventure>();
    case 5: return std::make_shared<Step5TapNextLevel>();
    case 6:
    case 8: return std::make_shared<StepPlayAdventure>();
    case 7: return std::make_shared<StepAdventureMenu>();
    default: return nullptr;
    }
}

void TutorialManager::LoadAndStartStep()
{
    Trace(fmt::format("step {}", Progress().step));
    UnloadStep();
    currentStep = GetStep();
    if (!currentStep)
        return Finish();

    Stats::Send(TutorialStepEvent(Progress().step));
    // The listeners have to be in place before NextAction, because a script can fail during that
    // very call.
    currentStep->onComplete.Once(&NextStep);
    currentStep->onFailed.Once(&WhenStepFailed);
    currentStep->NextAction();
}

void TutorialManager::NextStep()
{
    // A player with a classic score of 1200 who completes step 5 goes to 9 and so to Finish; with
    // 900 the tutorial goes on. Completing step 4 does not look at the score.
    if (Progress().step >= kFirstOptionalStep && Profile::classic.data->maxScore >= kSkilledClassicScore)
        Profile::tutorial.SetStep(kPastLastStep);
    else
        Profile::tutorial.NextStep();
    LoadAndStartStep();
}

void TutorialManager::UnloadStep()
{
    // currentStep is already null while the step is being cleared, and the local pointer keeps the
    // step alive until then.
    if (const auto step = std::exchange(currentStep, nullptr))
        step->Clear();
}

void TutorialManager::Abort()
{
    UnloadStep();
    Trace("aborted");
    Progress().aborted = true;
    isTutorial = false;
    // The early steps hide the back button through this static flag, which would otherwise stay
    // set for later levels.
    LevelPanel::hideBackBtn = false;
    Profile::tutorial.SetDirty();
    Stats::Send(TutorialStepEvent(TutorialStepEvent::kAborted));
}

void TutorialManager::Finish()
{
    Trace("complete");
    isTutorial = false;
    Progress().completed = true;
    Profile::tutorial.SetDirty();
    Stats::Send(TutorialStepEvent(TutorialStepEvent::kCompleted));
}

void TutorialManager::WhenStepFailed()
{
    // The first steps have no way out of their own, and between two of them no screen is shown.
    Abort();
    UI::levelPanel.Close();
    // An adventure menu that is already shown serves as the screen to return to.
    if (!UI::adventureMenuPanel.isShow)
        UI::mainMenuPanel.Show();
}

} // namespace zelkor
