#pragma once

#include "meta/menu/MenuButton.h"
#include "scheme/config/BankConfigData.h"

/// The menus' row of offers.
namespace zelkor {

struct CalendarActiveRange;
class CountdownTimer;
class Label;

/// Leads to the remove-ads offer, or to its promotion while that runs. It is gone once the ads are.
class RemoveAdsButton : public MenuButton {
public:
    void UpdateView();

    CountdownTimer* timer = nullptr;
    /// Its two looks.
    Node* normal = nullptr;
    Node* promo = nullptr;

private:
    void OnCreate() override;

    void WhenTap();
};

/// Shown while the starter bundle's requirements are met.
class StarterBundleBtn : public MenuButton {
public:
    void UpdateView();

private:
    void OnCreate() override;

    void WhenTap();
    void WhenPeriodStarted(const CalendarActiveRange& period);

    Nullable<BankPackData> packData;
};

/// Pays the bank's `watchAd` reward for an advertisement, as often as the player likes.
class WatchAdBtn : public MenuButton {
public:
    Label* countLabel = nullptr;

private:
    void OnCreate() override;

    void UpdateView();
    void WhenTap();
    /// Static, so that the reward is paid even if the menu has gone by the end of the advertisement.
    static void AddItems();
};

} // namespace zelkor
