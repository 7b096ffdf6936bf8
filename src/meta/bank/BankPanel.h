#pragma once

#include <string>
#include <vector>

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class BundleItem;
class ScrollView;

/// The bank: a scrolling list of pack tiles, free of advertisements while it is open. It is shown with the id of the
/// pack to scroll to, or an empty text.
class BankPanel : public PanelBehaviour {
public:
    static void Show();
    /// Opens at the smallest pack of bucks.
    static void ShowBucks();

    TapHandler* closeBtn = nullptr;
    TapHandler* settingsBtn = nullptr;
    ScrollView* scroll = nullptr;
    Node* packsParent = nullptr;

private:
    void OnCreate() override;
    void OnShow(const PanelData& data) override;
    void OnClose() override;

    void WhenSettings();
    std::vector<BundleItem*> Tiles() const;
    void ResortByOrder();
    void ScrollTo(const std::string& packName);
};

} // namespace zelkor
