#pragma once

#include "app/profile/ProfileModule.h"
#include "core/signals/Signal.h"
#include "scheme/profile/ProfileItemsData.h"

namespace zelkor {

class BuyVirtualEvent;

/// The player's wallet and inventory. Every grant and every spend goes through it, and no count goes below zero.
class ProfileItems : public ProfileModule<ProfileItemsData> {
public:
    std::string GetModuleName() const override { return "storage"; }

    /// With what is promised.
    std::string GetJson() const override;

    int GetCount(std::string_view itemName) const;

    /// Credits an item and reports the grant on the Stats bus.
    void AccureItem(std::string_view itemName, int count, std::string_view source, std::string_view accuralType,
                    bool dispatchSignal = true);
    /// Fires `onChanged` once, at the end. Null does nothing at all.
    void AccureItems(const NullableMap<int>& items, std::string_view source, std::string_view accuralType);

    /// For a reward that is paid for and still on its way across the screen. It does not count yet, but it is saved as
    /// if it did, so a game that is killed meanwhile starts with it. Release it just before crediting it.
    void Promise(std::string_view itemName, int count);
    void ReleasePromise(std::string_view itemName, int count);

    /// Credit without the report.
    void AddItem(std::string_view itemName, int count, bool dispatchSignal = true);
    void AddItems(const NullableMap<int>& items);

    /// False, with nothing changed, when the player has too few or has never had the item.
    bool ConsumeItem(std::string_view itemName, int count, bool dispatchSignal = true);
    /// Pays the purchase's price in bucks and reports it. Granting the goods is up to the caller.
    bool BuyVirtual(const BuyVirtualEvent& purchase);

    void SetCount(std::string_view itemName, int count);

    static constexpr char Bucks[] = "bucks";
    static constexpr char Lifes[] = "lifes";
    static constexpr char BoosterLightning[] = "lightning";
    static constexpr char BoosterRotate[] = "rotator";
    static constexpr char BoosterWarehouse[] = "warehouse";

    Signal<> onChanged;

private:
    void Store(std::string_view itemName, std::int64_t count, bool dispatchSignal);

    /// Wider than a count, so that promises of any counts add up and are taken back exactly.
    TextMap<std::int64_t> promised;
};

} // namespace zelkor
