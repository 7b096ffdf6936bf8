/*
 * Alternates between a script and its waits: NextAction clears the finished wait, resumes the
 * coroutine and starts the wait it yields, or fires onComplete at its end.
 */
#include "meta/tutorial/TutorialStep.h"

#include "engine/base/Error.h"

namespace zelkor {

bool TutorialStep::NextAction()
{
    const auto keptAlive = shared_from_this();
    if (!actions)
        actions.emplace(RunActions());
    // Must come before Advance, in which the script stores its next wait in currentAction.
    ClearAction();

    TutorialAction* next = nullptr;
    try {
        next = actions->Advance();
    } catch (const std::exception&) {
        LogCurrentException();
        onFailed.Fire();
        return false;
    }

    if (!next) {
        onComplete.Fire();
        return false;
    }
    next->step = this;
    next->Start();
    return true;
}

void TutorialStep::Clear()
{
    ClearAction();
    onComplete.RemoveAll();
    onFailed.RemoveAll();
}

void TutorialStep::ClearAction()
{
    if (const auto action = std::move(currentAction))
        action->Clear();
}

} // namespace zelkor
