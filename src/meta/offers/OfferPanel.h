#pragma once

#include <string>

#include "core/signals/Signal.h"
#include "engine/time/DateTime.h"
#include "scheme/config/BankConfigData.h"
#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class CountdownTimer;
class LangText;

/// The base of the small windows that offer one of the bank's packs, and close once it has been taken.
class OfferPanel : public PanelBehaviour {
public:
    TapHandler* closeBtn = nullptr;
    TapHandler* buyBtn = nullptr;
    LangText* priceLabel = nullptr;

protected:
    /// `onTaken` is the signal of the PackManager that closes the window.
    OfferPanel(std::string packName, Signal<std::string>& onTaken);

    /// An offer whose pack is not configured is logged instead.
    static void ShowIfConfigured(Panel& offer, std::string_view packName);

    void OnCreate() override;
    void OnShow(const PanelData& data) override;

    /// Closes the window at `end`, by the calendar's clock.
    void CountDownToClose(CountdownTimer& timer, DateTime end);

    Nullable<BankPackData> packData;

private:
    void OnTapOutside() override { WhenClose(); }

    void WhenBuy();
    void WhenTaken(const std::string& id);

    std::string packName;
    Signal<std::string>& onTaken;
};

} // namespace zelkor
