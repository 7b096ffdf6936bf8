/*
 * Builds the three offer buttons, for the starter bundle, for removing ads and for watching an ad.
 * Two put their component straight on a SideButton; the one for ads wraps two SideButtons in a
 * tappable group.
 */
#include "templates/offers/OfferButtons.h"

#include "meta/offers/OfferButtons.h"
#include "templates/menu/SideButton.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

StarterBundleBtn* BuildStarterBundleBtn(Node& parent)
{
    const auto look = skin::SideButton(parent, skin::IconPath("Gift"), "#offer_starter_btn").Named("starterBundleBtn");
    look.icon.Sized(104).At(0, 10);
    return look.Tappable<StarterBundleBtn>();
}

RemoveAdsButton* BuildRemoveAdsButton(Node& parent)
{
    // The component and the tap area belong to the outer group, so one button serves both looks.
    // The group has the size of a SideButton, and the looks cover each other exactly.
    const auto button = skin::Group(parent, {150, 170}).Named("removeAdsBtn").Tappable<RemoveAdsButton>();
    const auto normal = skin::SideButton(button, skin::IconPath("NoAds"), "#offer_no_ads_btn").Named("normal");
    normal.icon.Sized(100).At(0, 8);
    button->normal = normal;

    const auto promo = skin::SideButton(button, skin::IconPath("NoAds")).Named("promo");
    promo.disc.Tinted(skin::Yellow.base);
    promo.icon.Sized(100).At(0, 8);
    skin::Breathe(skin::ItemIcon(promo, "lifes", 62).At(40, 62).Rotated(-14));
    button->promo = promo;
    // Only the promo look counts down, so its caption was left empty for the timer.
    button->timer = promo.Timer();
    return button;
}

WatchAdBtn* BuildWatchAdBtn(Node& parent)
{
    const auto look = skin::SideButton(parent, skin::ItemPath("bucks")).Named("watchAdBtn");
    skin::Icon(look, "Video", 62).At(44, 64);
    const auto button = look.Tappable<WatchAdBtn>();
    button->countLabel = look.label.Named("countLabel");
    return button;
}

} // namespace

std::vector<MenuButton*> OfferButtons(Node& parent)
{
    // A braced list is evaluated from left to right, so the nodes are created in the order of the
    // list.
    return {BuildStarterBundleBtn(parent), BuildRemoveAdsButton(parent), BuildWatchAdBtn(parent)};
}

} // namespace zelkor
