/*
 * Shows the counts of lives and bucks and follows the profile's changes. UpdateView hands both
 * counts to CountTo, which animates from the number on the label to the new one. Each frame of a
 * count stores what it shows in lastLifes or lastBucks, so a change in mid-count goes on from
 * there: a count from 100 to 200 that is interrupted at 150 starts the next one at 150.
 */
#include "meta/wallet/WalletBehaviour.h"

#include <cmath>

#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileItems.h"
#include "core/utils/StringUtils.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "meta/bank/BankPanel.h"
#include "meta/offers/OfferPanels.h"
#include "ui/components/TapHandler.h"

namespace zelkor {
namespace {

constexpr float kCountTime = 0.5f;
constexpr int kMostLifesShown = 99;

} // namespace

void WalletBehaviour::OnCreate()
{
    lifesBtn->onTap.Add(&AddLifes);
    bucksBtn->onTap.Add(&AddBucks);
    Profile::items.onChanged.Add(this, &WalletBehaviour::UpdateView);
    UpdateView();
}

void WalletBehaviour::OnStart()
{
    instances.push_back(this);
    GetNode().SetActive(Profile::events.IsEventStarted("openWallet"));
}

void WalletBehaviour::OnDestroy()
{
    // Keeps the static list free of dangling pointers; a wallet that did not start is simply not
    // found.
    std::erase(instances, this);
}

void WalletBehaviour::UpdateView()
{
    CountTo(Profile::items.GetCount(ProfileItems::Lifes), lastLifes, lifesTween, &WalletBehaviour::UpdateLifes);
    CountTo(Profile::items.GetCount(ProfileItems::Bucks), lastBucks, bucksTween, &WalletBehaviour::UpdateBucks);
}

void WalletBehaviour::CountTo(int count, int shown, Tween& tween, void (WalletBehaviour::*show)(int))
{
    // Even when the label is right: a tween that has not moved it yet is heading for an older count.
    tween.Kill();
    if (count == shown)
        return;
    // The first amount is set at once, without counting up from -1.
    if (shown == kNothingShown)
        return (this->*show)(count);

    // The start is captured by value, so it stays fixed while the shown number moves. Doubles keep
    // large amounts exact, which a float cannot do above 16,777,216.
    tween = Tween::Value(this, 0, 1, kCountTime, [=, this](float share) {
        (this->*show)(int(std::round(std::lerp(double(shown), double(count), double(share)))));
    });
}

void WalletBehaviour::UpdateLifes(int value)
{
    lastLifes = value;
    // 99 is shown as it is and 100 as "99+", while lastLifes keeps the real number for the next
    // count.
    lifesLabel->SetText(value > kMostLifesShown ? "99+" : StringUtils::ToDelimiterString(value));
}

void WalletBehaviour::UpdateBucks(int value)
{
    lastBucks = value;
    bucksLabel->SetText(StringUtils::ToDelimiterString(value));
}

void WalletBehaviour::AddLifes()
{
    BuyLifesPanel::Show();
}

void WalletBehaviour::AddBucks()
{
    BankPanel::Show();
}

} // namespace zelkor
