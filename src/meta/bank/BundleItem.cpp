/*
 * Looks the pack up once, at creation, and keeps a copy that the offer checks and the purchase
 * read later; without a configured pack the tile hides and its taps do nothing.
 */
#include "meta/bank/BundleItem.h"

#include "app/Cfg.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "meta/bank/PackManager.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void BundleItem::OnCreate()
{
    for (TapHandler* button : {buyBtn, tapZone}) {
        if (button)
            button->onTap.Add(this, &BundleItem::WhenBuy);
    }

    if (const BankPackData* pack = Cfg::bank->GetPackData(packName)) {
        packData = *pack;
        return;
    }
    Log::Warning("The pack \"{}\" is not configured, so its tile is hidden", packName);
    Hide();
}

bool BundleItem::IsOffered() const
{
    // The pack is tested first, so this and IsAvailable can be called on a tile without one.
    return packData && packData->IsExist();
}

bool BundleItem::IsAvailable() const
{
    return IsOffered() && packData->requirements->IsMet();
}

void BundleItem::ShowPrice()
{
    priceLabel->Set("#bank_buy_btn").Render();
}

void BundleItem::Hide()
{
    GetNode().SetActive(false);
}

void BundleItem::WhenBuy()
{
    if (packData)
        PackManager::BuyProduct(*packData);
}

} // namespace zelkor
