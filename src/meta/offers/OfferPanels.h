#pragma once

#include "meta/offers/OfferPanel.h"

/// The four offers. None is shown when its pack is not configured.
namespace zelkor {

class BundleItemList;
class Label;

/// No interstitial shows while it is open.
class RemoveAdsPanel : public OfferPanel {
public:
    static constexpr const char* PackName = "removeAds";

    RemoveAdsPanel();
    static void Show();

private:
    void OnShow(const PanelData& data) override;
    void OnClose() override;
};

/// The same with lives on top, for as long as the promotion runs.
class RemoveAdsPromoPanel : public OfferPanel {
public:
    static constexpr const char* PackName = "removeAdsPromo";

    RemoveAdsPromoPanel();
    static void Show();

    Label* lifesLabel = nullptr;
    CountdownTimer* timer = nullptr;

private:
    void OnShow(const PanelData& data) override;
    void OnClose() override;
};

/// Lasts as long as the calendar's period that is named as its pack is.
class StarterBundlePanel : public OfferPanel {
public:
    static constexpr const char* PackName = "starterBundle";

    StarterBundlePanel();
    static void Show();

    BundleItemList* items = nullptr;
    CountdownTimer* timer = nullptr;

private:
    void OnShow(const PanelData& data) override;
};

class BuyLifesPanel : public OfferPanel {
public:
    static constexpr const char* PackName = "buyLifes";

    BuyLifesPanel();
    static void Show();

    Label* countLabel = nullptr;

private:
    void OnShow(const PanelData& data) override;
};

} // namespace zelkor
