/*
 * Carries the common life of an offer window: look the pack up, show the price, buy, and close
 * once the pack is taken. A derived window supplies the pack's name and the signal to listen to,
 * and opens through ShowIfConfigured. That check is what lets the code here and in derived windows
 * dereference packData.
 */
#include "meta/offers/OfferPanel.h"

#include "app/Cfg.h"
#include "core/calendar/Calendar.h"
#include "engine/base/Log.h"
#include "meta/bank/PackManager.h"
#include "ui/components/CountdownTimer.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/LangText.h"
#include "ui/panels/Panel.h"

namespace zelkor {

OfferPanel::OfferPanel(std::string packName, Signal<std::string>& onTaken)
    : packName(std::move(packName)), onTaken(onTaken)
{
}

void OfferPanel::ShowIfConfigured(Panel& offer, std::string_view packName)
{
    if (Cfg::bank->GetPackData(packName))
        offer.Show();
    else
        Log::Warning("The pack \"{}\" is not configured, so its offer is not shown", packName);
}

void OfferPanel::OnCreate()
{
    if (const BankPackData* pack = Cfg::bank->GetPackData(packName))
        packData = *pack;
    closeBtn->onTap.Add(this, &OfferPanel::WhenClose);
    buyBtn->onTap.Add(this, &OfferPanel::WhenBuy);
    onTaken.Add(this, &OfferPanel::WhenTaken);
}

void OfferPanel::OnShow(const PanelData&)
{
    priceLabel->Set("#bank_buy_btn").Render();
}

void OfferPanel::CountDownToClose(CountdownTimer& timer, DateTime end)
{
    timer.onComplete.Add(this, &OfferPanel::Close);
    timer.SetProvider(&Calendar::GetTime).SetKeys("#timer_2b").Countdown(end);
}

void OfferPanel::WhenBuy()
{
    // Buying does not close the window by itself; WhenTaken does, once the signal names this pack.
    PackManager::BuyProduct(*packData);
}

void OfferPanel::WhenTaken(const std::string& id)
{
    // The signal carries the id of whichever pack was taken, so those of other packs are ignored.
    if (id == packName)
        Close();
}

} // namespace zelkor
