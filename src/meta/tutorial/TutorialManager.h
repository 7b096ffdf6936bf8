#pragma once

#include <memory>

namespace zelkor {

class TutorialStep;

/// Leads a new player through two hand-made boards and the first three adventure levels. It runs the step that the
/// profile names, and stores the next one when that completes. Once completed or aborted it never runs again.
class TutorialManager {
public:
    /// Starts or resumes the tutorial. False when it is not to run, and the caller has to show a screen.
    static bool Start();
    /// Ends it for good. It changes no screen.
    static void Abort();

    static inline bool isTutorial = false;
    static inline std::shared_ptr<TutorialStep> currentStep;

private:
    /// Null when the stored number names no step.
    static std::shared_ptr<TutorialStep> GetStep();
    static void LoadAndStartStep();
    static void NextStep();
    static void UnloadStep();
    static void Finish();
    static void WhenStepFailed();
};

} // namespace zelkor
