#pragma once

#include <memory>
#include <optional>

#include "core/signals/Signal.h"
#include "meta/tutorial/TutorialAction.h"
#include "meta/tutorial/TutorialScript.h"

namespace zelkor {

/// One step of the tutorial: a script, and the wait at which it stands. It is shared because completing makes the
/// manager drop it while it still runs.
///
///     co_yield Action<PanelOpenedAction>(UI::levelPanel);
///     co_yield Action().WaitTime(1.5f);
class TutorialStep : public std::enable_shared_from_this<TutorialStep> {
public:
    virtual ~TutorialStep() = default;

    /// Ends the wait in progress and runs the script up to its next. False when there is none.
    bool NextAction();
    /// Cancels the wait and drops the listeners.
    void Clear();

    Signal<> onComplete;
    /// The script threw an error, which has been logged.
    Signal<> onFailed;

protected:
    virtual TutorialScript RunActions() = 0;

    /// Makes the wait that the script is about to yield.
    template <class T = TutorialAction, class... Args>
    T& Action(Args&&... args)
    {
        currentAction = std::make_unique<T>(std::forward<Args>(args)...);
        return static_cast<T&>(*currentAction);
    }

private:
    void ClearAction();

    std::optional<TutorialScript> actions;
    std::unique_ptr<TutorialAction> currentAction;
};

} // namespace zelkor
