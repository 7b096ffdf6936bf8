#pragma once

#include "core/json/VersionedConfig.h"

namespace zelkor {

/// When a pack is offered. A condition that is null or empty does not count.
struct PackRequirementsData {
    /// For this player, now.
    bool IsMet() const;

    int minLevel = 1;
    int maxLevel = 999999;
    /// An event that must have started.
    NullableText openEvent;
    /// A timed period that must still run.
    NullableText period;
    /// Packs that must never have been taken.
    NullableList<std::string> notBought;

    static const RecordFormatter<PackRequirementsData> kFormatter;
};

struct BankPackData {
    /// Credits the items and runs the actions, whatever the purchase history says.
    void Give() const;

    /// Whether the pack exists on this platform.
    bool IsExist() const;

    NullableText id;
    /// The bank sorts its tiles by this, ascending.
    int order = 0;
    Nullable<PackRequirementsData> requirements = PackRequirementsData{};
    /// Otherwise it is granted only once.
    bool consumable = false;
    /// By platform name.
    NullableMap<NullableText> store = kEmpty;
    NullableMap<int> items = kEmpty;
    NullableList<std::string> actions = kEmpty;

    static const RecordFormatter<BankPackData> kFormatter;
};

struct FreeOfferRequirementData {
    int level = 1;

    static const RecordFormatter<FreeOfferRequirementData> kFormatter;
};

/// Part of the document's format, but shown nowhere.
struct FreeOfferData {
    NullableText id;
    Nullable<FreeOfferRequirementData> requirements = FreeOfferRequirementData{};
    NullableMap<int> items = kEmpty;
    NullableList<std::string> actions = kEmpty;

    static const RecordFormatter<FreeOfferData> kFormatter;
};

/// The bank's reward for watching an advertisement, offered from `level` on: the first entry of `items`.
struct WatchAdData {
    int level = 30;
    NullableMap<int> items = kEmpty;

    static const RecordFormatter<WatchAdData> kFormatter;
};

/// The document "bank": every pack of the game, and the prices of the boosters.
struct BankConfigData : VersionedConfig {
    /// The first pack with that id; null when there is none.
    const BankPackData* GetPackData(std::string_view packName) const;

    NullableList<BankPackData> packs = kEmpty;
    NullableList<FreeOfferData> free = kEmpty;
    /// Bucks for one booster, by its item id.
    NullableMap<int> exchangePrice = kEmpty;
    Nullable<WatchAdData> watchAd = WatchAdData{};

    static const RecordFormatter<BankConfigData> kFormatter;
};

} // namespace zelkor
