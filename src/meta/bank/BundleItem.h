#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "scheme/config/BankConfigData.h"

namespace zelkor {

class LangText;
class TapHandler;

/// The base of the tiles that show one pack and take it when tapped. A tile that names no configured pack hides itself
/// and says so in the log. A hidden tile stays hidden.
class BundleItem : public Component {
public:
    /// Fills the tile in, or hides it when its pack is not on offer. It runs when the tile starts.
    virtual void UpdateView() {}

    std::string packName;
    LangText* priceLabel = nullptr;
    TapHandler* buyBtn = nullptr;
    /// Optional.
    TapHandler* tapZone = nullptr;

    /// A copy, since the configuration can be replaced while the tile lives.
    std::optional<BankPackData> packData;

protected:
    void OnCreate() override;
    void OnStart() override { UpdateView(); }

    /// Configured, and for this platform.
    bool IsOffered() const;
    /// Offered, and for this player now.
    bool IsAvailable() const;
    void ShowPrice();
    void Hide();

private:
    void WhenBuy();
};

} // namespace zelkor
