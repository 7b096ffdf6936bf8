#pragma once

#include "app/profile/ProfileModule.h"
#include "scheme/profile/TutorialData.h"

namespace zelkor {

/// The player's place in the tutorial, and the side tips that have been shown.
class TutorialProgress : public ProfileModule<TutorialData> {
public:
    std::string GetModuleName() const override { return "tutorial"; }

    void NextStep();
    void SetStep(int step);
};

} // namespace zelkor
