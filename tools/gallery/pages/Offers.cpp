/*
 * Stages the main menu with its offers running and each offer's panel over it. StageMenu prepares
 * the profile, the offer period and, if asked, the promo; StageOffer then opens one panel on top.
 */
#include "meta/offers/OfferPanels.h"

#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileSettings.h"
#include "gallery/GalleryPage.h"
#include "scheme/config/AdsConfigData.h"
#include "support/Menus.h"

namespace zelkor {
namespace {

/// The main menu with every offer's button, and no window over it.
void StageMenu(Driver& game, bool hasPromo, int level = 19)
{
    // The event is noted as started beforehand, which keeps the bundle's window from opening over
    // the menu.
    const auto prepare = [] { Profile::events.data->started->push_back("showStarterBundle"); };
    StartInMenu(game, {.level = level, .items = {{"bucks", 1250}, {"lifes", 2}}, .prepare = prepare});
    Profile::events.StartPeriod("starterBundle", 2 * 24 * 3600 - 7000);
    if (hasPromo) {
        // The threshold has to drop before the check on the next line reads it.
        Cfg::ads->adsPromo->minLevel = 1;
        Profile::settings.CheckAndStartAdPromo();
    }
    game.Wait(5s);
}

// The panel type and promo flag are template arguments, so each instance is a plain function that
// fits the page table.
template <class Offer, bool hasPromo = false>
void StageOffer(Driver& game)
{
    StageMenu(game, hasPromo);
    Offer::Show();
    game.Wait(1s);
}

const GalleryPage pages[] = {
    {"MainMenuPanel-offers", [](Driver& game) { StageMenu(game, false); }},
    {"MainMenuPanel-promo", [](Driver& game) { StageMenu(game, true); }},
    {"MainMenuPanel-everyButton", [](Driver& game) { StageMenu(game, true, 47); }},
    {"RemoveAdsPanel", StageOffer<RemoveAdsPanel>},
    {"RemoveAdsPromoPanel", StageOffer<RemoveAdsPromoPanel, true>},
    {"StarterBundlePanel", StageOffer<StarterBundlePanel>},
    {"BuyLifesPanel", StageOffer<BuyLifesPanel>},
};

} // namespace
} // namespace zelkor
