#pragma once

#include <functional>
#include <vector>

#include "core/signals/Signal.h"

namespace zelkor {

class Panel;
class TapHandler;
class TutorialStep;
class TutorialTapHand;

/// One wait of a tutorial step, which owns it. It begins with one or more of the Wait calls, and when the first of them
/// is over the step goes on and destroys it.
class TutorialAction : public Object {
public:
    /// Tested on every pass of the scheduler.
    TutorialAction& WaitPredicate(std::function<bool()> predicate);
    /// The signal's owner may be destroyed meanwhile, even by the very fire.
    TutorialAction& WaitSignal(Signal<>& awaited);
    TutorialAction& WaitTime(float seconds);

    /// The step has received it.
    virtual void Start() {}
    /// Cancels the wait.
    virtual void Clear();

    TutorialStep* step = nullptr;

private:
    void CheckPredicate();
    void Complete();

    std::function<bool()> completeAction;
    std::vector<Handle<Signal<>>> signals;
};

/// Waits until a screen has finished opening.
class PanelOpenedAction : public TutorialAction {
public:
    explicit PanelOpenedAction(const Panel& panel);
};

/// Waits until a screen exists.
class PanelShownAction : public TutorialAction {
public:
    explicit PanelShownAction(const Panel& panel);
};

/// Waits for a tap on a control, or for the predicate if one is given, and can point at the control meanwhile.
class TapHandlerAction : public TutorialAction {
public:
    explicit TapHandlerAction(TapHandler& tapHandler, std::function<bool()> predicate = {});

    /// The offset is from the control's pivot.
    TapHandlerAction& AddHand(float x, float y);
    void RemoveHand();
    void Clear() override;

    /// Whether the hand goes when the wait is cleared.
    bool autoClear = true;

private:
    Handle<TapHandler> tapHandler;
    Handle<TutorialTapHand> hand;
};

} // namespace zelkor
