#include "app/profile/features/TutorialProgress.h"

namespace zelkor {

void TutorialProgress::NextStep()
{
    // Steps 1 and 2 are the same lesson.
    SetStep(data->step == 1 ? 3 : data->step + 1);
}

void TutorialProgress::SetStep(int step)
{
    data->step = step;
    SetDirty();
}

} // namespace zelkor
