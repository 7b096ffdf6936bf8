#pragma once

#include "meta/tutorial/TutorialStep.h"

namespace zelkor {

/// The tutorial's lessons, in the order in which the player meets them.

/// A board on which one piece completes two rows.
class Step2PlaceBlue final : public TutorialStep {
    TutorialScript RunActions() override;
};

/// A board on which one piece completes two columns.
class Step3PlaceYellow final : public TutorialStep {
    TutorialScript RunActions() override;
};

/// The first adventure level, with no way back, until it is won.
class Step4PlayAdventure final : public TutorialStep {
    TutorialScript RunActions() override;
};

/// The adventure menu, with a hand on its play button and no way home.
class Step5TapNextLevel final : public TutorialStep {
    TutorialScript RunActions() override;
};

/// A further level, which the player may leave.
class StepPlayAdventure final : public TutorialStep {
    TutorialScript RunActions() override;
};

/// The adventure menu, with no help.
class StepAdventureMenu final : public TutorialStep {
    TutorialScript RunActions() override;
};

} // namespace zelkor
