#include "meta/bank/BankPanel.h"

#include <algorithm>

#include "app/Application.h"
#include "core/utils/TransformExtensions.h"
#include "engine/base/Log.h"
#include "engine/layout/Layout.h"
#include "engine/layout/ScrollView.h"
#include "meta/bank/BundleItem.h"
#include "services/ads/AdMediation.h"
#include "services/ads/AdsController.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

void BankPanel::Show()
{
    UI::bankPanel.Show("");
}

void BankPanel::ShowBucks()
{
    UI::bankPanel.Show("bucks1");
}

void BankPanel::OnCreate()
{
    closeBtn->onTap.Add(this, &BankPanel::WhenClose);
    settingsBtn->onTap.Add(this, &BankPanel::WhenSettings);
}

void BankPanel::OnShow(const PanelData& data)
{
    Application::snd().openBank.PlayEffect();
    ResortByOrder();
    // Now rather than at their start: the tiles that hide would move the list from under the scroll position.
    for (BundleItem* tile : Tiles())
        tile->UpdateView();
    ScrollTo(data.Find<std::string>(0).value_or(""));

    AdMediation::banner.Hide(UI::BottomBanner);
    AdsController::LockAdShowing(this);
}

void BankPanel::OnClose()
{
    AdMediation::banner.Show(UI::BottomBanner);
    AdsController::UnlockAdShowing(this);
}

void BankPanel::WhenSettings()
{
    Application::snd().tapBtn.PlayEffect();
    // The settings lie on a lower layer, and would open unseen behind the bank.
    Close();
    UI::settingsPanel.Show();
}

std::vector<BundleItem*> BankPanel::Tiles() const
{
    std::vector<BundleItem*> tiles;
    for (const auto& child : packsParent->Children()) {
        if (auto* tile = child->Find<BundleItem>(); tile && tile->packData)
            tiles.push_back(tile);
    }
    return tiles;
}

void BankPanel::ResortByOrder()
{
    auto tiles = Tiles();
    std::ranges::stable_sort(tiles, {}, [](const BundleItem* tile) { return tile->packData->order; });
    int position = 0;
    for (const BundleItem* tile : tiles) {
        Log::Message("{}: {} order: {}", position, tile->packName, tile->packData->order);
        tile->GetNode().SetSiblingIndex(position++);
    }
}

void BankPanel::ScrollTo(const std::string& packName)
{
    const auto tiles = Tiles();
    const auto target = std::ranges::find(tiles, packName, &BundleItem::packName);
    if (target == tiles.end() || !(*target)->GetNode().IsActive()) {
        Layout::ApplyAll();
        scroll->SetNormalizedPosition({0, 1});
        return;
    }

    TransformExtensions::SnapTo(*scroll, (*target)->GetNode());
    // A tile near the end cannot come to the top, and the list would be seen springing back.
    scroll->SetNormalizedPosition(glm::clamp(scroll->NormalizedPosition(), 0.f, 1.f));
}

} // namespace zelkor
