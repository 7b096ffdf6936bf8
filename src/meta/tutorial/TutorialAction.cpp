/*
 * Turns predicates, signals and delays into one event, the step's NextAction. The Wait calls may
 * be combined on one action, and whichever is over first calls Complete. The step then calls
 * Clear, which withdraws the remaining waits before the action is destroyed.
 */
#include "meta/tutorial/TutorialAction.h"

#include "core/time/DelayedCall.h"
#include "core/utils/AssetsUtils.h"
#include "engine/scene/Template.h"
#include "meta/tutorial/TutorialStep.h"
#include "meta/tutorial/TutorialTapHand.h"
#include "ui/components/TapHandler.h"
#include "ui/panels/Panel.h"

namespace zelkor {

TutorialAction& TutorialAction::WaitPredicate(std::function<bool()> predicate)
{
    completeAction = std::move(predicate);
    DelayedCall::Every(this, &TutorialAction::CheckPredicate);
    return *this;
}

TutorialAction& TutorialAction::WaitSignal(Signal<>& awaited)
{
    // Kept as a handle so that Clear can tell whether the signal still exists before it removes
    // the listener.
    signals.emplace_back(awaited);
    awaited.Once(this, &TutorialAction::Complete);
    return *this;
}

TutorialAction& TutorialAction::WaitTime(float seconds)
{
    DelayedCall::Once(this, &TutorialAction::Complete, Seconds(seconds));
    return *this;
}

void TutorialAction::Clear()
{
    DelayedCall::Remove(this, &TutorialAction::CheckPredicate);
    // Covers WaitTime; the listeners that WaitSignal added to signals are removed in the loop.
    DelayedCall::Remove(this, &TutorialAction::Complete);
    for (const auto& awaited : std::exchange(signals, {})) {
        if (awaited)
            awaited->Remove(this, &TutorialAction::Complete);
    }
}

void TutorialAction::CheckPredicate()
{
    if (completeAction())
        Complete();
}

void TutorialAction::Complete()
{
    // The step destroys this action during the call, so no member may be touched after it, here or
    // in CheckPredicate.
    step->NextAction();
}

PanelOpenedAction::PanelOpenedAction(const Panel& panel)
{
    // The panel is captured by reference and has to outlive the wait. Its behaviour is tested
    // first because it is null until the screen exists.
    WaitPredicate([&panel] { return panel.behaviour && panel.behaviour->isOpened; });
}

PanelShownAction::PanelShownAction(const Panel& panel)
{
    WaitPredicate([&panel] { return bool(panel.behaviour); });
}

TapHandlerAction::TapHandlerAction(TapHandler& tapHandler, std::function<bool()> predicate) : tapHandler(tapHandler)
{
    // A given predicate replaces the tap: onTap is then not listened to at all.
    if (predicate)
        WaitPredicate(std::move(predicate));
    else
        WaitSignal(tapHandler.onTap);
}

TapHandlerAction& TapHandlerAction::AddHand(float x, float y)
{
    const auto& recipe = AssetsUtils::GetAsset<Template>("UI/Tutorial/TutorialTapHand");
    // As a child of the control, the hand moves with it and is destroyed with it.
    hand = recipe.Instantiate<TutorialTapHand>(tapHandler->GetNode());
    hand->Init(x, y);
    return *this;
}

void TapHandlerAction::RemoveHand()
{
    // The tap may have closed the screen, hand and all.
    if (const auto shown = std::exchange(hand, {})) {
        shown->Clear();
        shown->GetNode().Destroy();
    }
}

void TapHandlerAction::Clear()
{
    TutorialAction::Clear();
    if (autoClear)
        RemoveHand();
}

} // namespace zelkor
