#pragma once

#include "meta/bank/BundleItem.h"

/// The kinds of pack tile that the bank, and any screen that offers a pack, can hold.
namespace zelkor {

class BundleItemList;
class CountdownTimer;
class Label;

/// A pack of several items, with a countdown when it is bound to a period. It hides once its requirements fail.
class MultiItemBundle : public BundleItem {
public:
    void UpdateView() override;

    /// Both are optional.
    BundleItemList* items = nullptr;
    CountdownTimer* timer = nullptr;

protected:
    void OnCreate() override;

private:
    void ShowPeriod();
};

/// The count of a pack's first item. It goes by no requirements.
class SmallBundleItem : public BundleItem {
public:
    void UpdateView() override;

    Label* label = nullptr;
    /// Optional.
    BundleItemList* items = nullptr;
};

/// The remove-ads pack, while no promotion of it runs.
class RemoveAdsBundle : public BundleItem {
public:
    void UpdateView() override;

private:
    void OnCreate() override;
};

/// The remove-ads pack with its extra lives, while the promotion runs.
class RemoveAdsPromoBundle : public BundleItem {
public:
    void UpdateView() override;

    Label* lifesLabel = nullptr;
    CountdownTimer* timer = nullptr;

private:
    void OnCreate() override;
};

} // namespace zelkor
