/*
 * Stages the bank panel three ways: plain, with offers running, and opened at bucks. Each stage
 * starts the game at level 14 with the same holdings, opens the panel and waits for it to settle.
 * The offers stage first edits the shared config and profile.
 */
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileSettings.h"
#include "gallery/GalleryPage.h"
#include "meta/bank/BankPanel.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/BankConfigData.h"

namespace zelkor {
namespace {

const TextMap<int> kHoldings{{"bucks", 1250}, {"lifes", 5}, {"lightning", 3}, {"rotator", 12}};

void StageBank(Driver& game)
{
    game.StartWith({.level = 14, .items = kHoldings});
    BankPanel::Show();
    game.Wait(1s);
}

void StageOffers(Driver& game)
{
    game.StartWith({.level = 14, .items = kHoldings});
    Cfg::ads->adsPromo->minLevel = 1;
    // The loop takes packs by reference, so clearing openEvent changes the shared config itself,
    // before the panel opens.
    for (BankPackData& pack : *Cfg::bank->packs)
        pack.requirements->openEvent = "";
    // 172800 - 7000 = 165800, in seconds 46 h 3 min 20 s.
    Profile::events.StartPeriod("starterBundle", 2 * 24 * 3600 - 7000);
    Profile::settings.CheckAndStartAdPromo();
    BankPanel::Show();
    game.Wait(3s);
}

void StageBucks(Driver& game)
{
    game.StartWith({.level = 14, .items = kHoldings});
    BankPanel::ShowBucks();
    game.Wait(1s);
}

const GalleryPage pages[] = {
    {"BankPanel", StageBank},
    {"BankPanel-offers", StageOffers},
    {"BankPanel-bucks", StageBucks},
};

} // namespace
} // namespace zelkor
