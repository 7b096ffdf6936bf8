/*
 * Shows a reward, lets its icon fly to a counter if a fitting one is on screen, and credits the
 * item. A reward that finds the dialog free is only promised at first, and AddItem credits it on
 * landing, on a pause or when the dialog goes. One that finds it busy is credited at once and
 * queued in `waiting` for show alone. `isOwed` tells the two apart and keeps the credit from
 * happening twice.
 */
#include "ui/dialogs/GiveItemPanel.h"

#include <deque>

#include "app/Application.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "core/utils/StringUtils.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RawImage.h"
#include "engine/scene/Canvas.h"
#include "engine/services/Haptics.h"
#include "engine/text/Label.h"
#include "meta/profile/ProfileButton.h"
#include "meta/wallet/WalletBehaviour.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/flights/TransformTweenExtensions.h"
#include "ui/images/ItemIcons.h"
#include "ui/motion/EffectController.h"

namespace zelkor {
namespace {

constexpr float kIconStartScale = 0.05f;
constexpr float kIconGrowTime = 0.5f;
constexpr float kShowTime = 3;

constexpr float kFlyTime = 1;
constexpr float kFlyPower = 0.2f;
constexpr int kFlySide = -1;
constexpr float kIconLandingScale = 0.2f;
// Both delays count from the opening, like the flight, which runs from 3 s to 4 s. The count
// shrinks from 3.2 to 3.7 s and the glow fades from 3.77 to 3.97 s, just before the icon lands.
constexpr float kCountShrinkDelay = 3.2f;
constexpr float kCountShrinkTime = 0.5f;
constexpr float kGlowFadeDelay = 3.77f;
constexpr float kGlowFadeTime = 0.2f;

/// Lifts a counter of another screen above the dialog for as long as that lives: to be seen, not to be tapped.
class RaisedCounter : public Component {
public:
    static constexpr int kSortOrder = 22;

    void Affect(Appearance& appearance) const override
    {
        // The component stays on the counter after the dialog is gone. The empty handle then
        // leaves the counter's look alone, and Fly reuses the component for the next reward.
        if (!dialog)
            return;
        appearance.sortOrder = dialog->sortOrder + kSortOrder;
        appearance.takesPointer = false;
    }

    Handle<Canvas> dialog;
};

/// Rewards that have been credited, and wait for their turn on screen.
std::deque<PanelData> waiting;

void ShowNextWaiting()
{
    // While the dialog is open the queue simply waits, as OnDestroy schedules this function again.
    if (waiting.empty() || UI::giveItemPanel.isShow)
        return;
    const PanelData next = std::move(waiting.front());
    waiting.pop_front();
    UI::giveItemPanel.Show(next);
}

bool IsKeptInProfile(std::string_view item)
{
    return item == ProfileItems::Lifes || item == ProfileItems::BoosterLightning ||
           item == ProfileItems::BoosterRotate || item == ProfileItems::BoosterWarehouse;
}

} // namespace

void GiveItemPanel::Show(std::string name, int count, std::string source, std::string accuralType)
{
    // An empty queue is required too: between the end of one dialog and the delayed
    // ShowNextWaiting nothing is shown, yet a new reward must not overtake those that wait.
    if (!UI::giveItemPanel.isShow && waiting.empty()) {
        UI::giveItemPanel.Show(name, count, source, accuralType);
        return;
    }

    ShowCredited(name, count);
    Profile::items.AccureItem(name, count, source, accuralType, true);
}

void GiveItemPanel::ShowCredited(std::string name, int count)
{
    const bool isCredited = true;
    // The two empty strings stand where source and accrual type go. AddItem is their only reader,
    // and it returns early for a credited reward.
    waiting.push_back(PanelData::Of(name, count, std::string(), std::string(), isCredited));
    ShowNextWaiting();
}

void GiveItemPanel::ForgetWaiting()
{
    // Drops only the showing; the items themselves were credited apart from this queue.
    waiting.clear();
}

void GiveItemPanel::AddItem()
{
    // Several paths lead here, such as Finish followed by OnDestroy, and the first one clears the
    // flag. The others then do nothing.
    if (!std::exchange(isOwed, false))
        return;
    // The promise made in OnShow is released with the same name and count, so that it does not
    // remain beside the real credit.
    Profile::items.ReleasePromise(itemName, itemCount);
    Profile::items.AccureItem(itemName, itemCount, source, accuralType, true);
}

void GiveItemPanel::OnShow(const PanelData& data)
{
    Application::snd().giveItem.PlayEffect();
    itemName = data.Get<std::string>(0);
    itemCount = data.Get<int>(1);
    source = data.Get<std::string>(2);
    accuralType = data.Get<std::string>(3);
    // Show passes four values when the dialog is free, so a missing fifth means that the item is
    // still owed.
    isOwed = !data.Find<bool>(4).value_or(false);
    if (isOwed)
        Profile::items.Promise(itemName, itemCount);

    // Set before anything can fail, so that even an item without a picture is credited. A flight calls it off.
    DelayedCall::Once(this, &GiveItemPanel::Finish, Seconds(kShowTime));
    countLabel->SetText(StringUtils::ToDelimiterString(itemCount));
    ShowIcon();
    FlyToCounter();
}

void GiveItemPanel::OnPause(bool paused)
{
    // A paused game may be ended without another frame.
    if (paused)
        AddItem();
}

void GiveItemPanel::OnDestroy()
{
    // Scheduled before AddItem, so a listener that fails during the credit cannot hold up the
    // queue. It is a free function, not bound to the dialog that is being destroyed.
    DelayedCall::Once(&ShowNextWaiting);
    AddItem();
}

void GiveItemPanel::ShowIcon()
{
    icon->SetAlpha(0);
    ItemIcons::Show(*icon, itemName, ItemIcons::Size::Big);
    Tween::Scale(icon->GetNode().SetScale(kIconStartScale), 1, kIconGrowTime);
    Tween::Tint(*icon, kWhite, kIconGrowTime);
}

void GiveItemPanel::FlyToCounter()
{
    // Bucks go to the first wallet, and lives and boosters to the first profile button. With no
    // such counter on screen, or for another item, there is no flight and Finish runs after the 3
    // s set in OnShow.
    if (itemName == ProfileItems::Bucks && !WalletBehaviour::instances.empty()) {
        const WalletBehaviour& wallet = *WalletBehaviour::instances.front();
        Fly(wallet.bucksIcon->GetNode(), wallet.bucksBtn->GetNode(), {this, &GiveItemPanel::WhenLandedInWallet});
    } else if (IsKeptInProfile(itemName) && !ProfileButton::instances.empty()) {
        Node& button = ProfileButton::instances.front()->GetNode();
        Fly(button, button, {this, &GiveItemPanel::WhenLandedOnProfile});
    }
}

void GiveItemPanel::Fly(Node& target, Node& button, Handler<> whenLanded)
{
    // From here the landing calls Finish, at about 4 s. The timer would close the dialog at 3 s,
    // just as the flight begins.
    DelayedCall::Remove(this, &GiveItemPanel::Finish);
    flyTarget = target;
    button.FindOrAdd<RaisedCounter>().dialog = GetNode().Get<Canvas>();

    const auto shrink = [this](float value) {
        // Clamped, so the icon stays between full size and 0.2 even if the flight passes a value
        // outside 0 to 1. Halfway it is at 0.6.
        icon->GetNode().SetScale(Lerp(1.0f, kIconLandingScale, Clamp01(value)));
    };
    TransformTweenExtensions::DoFly2D(icon->GetNode(), target, kFlyTime, kFlyPower, kFlyPower, kFlySide, {this, shrink},
                                      std::move(whenLanded))
        .SetDelay(kShowTime);
    Tween::Scale(*countContainer, 0, kCountShrinkTime).SetDelay(kCountShrinkDelay);
    Tween::Fade(*imageBg, 0, kGlowFadeTime).SetDelay(kGlowFadeDelay);
}

void GiveItemPanel::WhenLandedInWallet()
{
    Application::snd().bucksReceived.PlayEffect();
    Finish();
}

void GiveItemPanel::WhenLandedOnProfile()
{
    Application::snd().jigsawPlaced.PlayEffect();
    // The target belongs to another screen and may be gone by the landing; then only the effect is
    // left out, and the reward is still finished.
    if (flyTarget)
        placeEffect.Instantiate<EffectController>(*flyTarget).PlayEffect();
    Finish();
}

void GiveItemPanel::Finish()
{
    // The dialog has no other way out, so it closes even if a listener to the credit fails.
    Guarded([this] { AddItem(); });
    Close();
    Haptics::Play(Haptic::Light);
}

} // namespace zelkor
