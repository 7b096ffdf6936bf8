/*
 * Binds the bank document to its JSON keys, from single packs up to the whole, and answers two
 * questions about packs: whether one is sold on this platform, and which one has a given id.
 */
#include "scheme/config/BankConfigData.h"

#include "core/json/RecordFormatter.h"
#include "core/utils/PlatformUtils.h"

namespace zelkor {

const RecordFormatter<PackRequirementsData> PackRequirementsData::kFormatter = {
    {"minLevel", &PackRequirementsData::minLevel},   {"maxLevel", &PackRequirementsData::maxLevel},
    {"openEvent", &PackRequirementsData::openEvent}, {"period", &PackRequirementsData::period},
    {"notBought", &PackRequirementsData::notBought},
};

const RecordFormatter<BankPackData> BankPackData::kFormatter = {
    {"id", &BankPackData::id},
    {"order", &BankPackData::order},
    {"requirements", &BankPackData::requirements},
    {"consumable", &BankPackData::consumable},
    {"store", &BankPackData::store},
    {"items", &BankPackData::items},
    {"actions", &BankPackData::actions},
};

const RecordFormatter<FreeOfferRequirementData> FreeOfferRequirementData::kFormatter = {
    {"level", &FreeOfferRequirementData::level},
};

const RecordFormatter<FreeOfferData> FreeOfferData::kFormatter = {
    {"id", &FreeOfferData::id},
    {"requirements", &FreeOfferData::requirements},
    {"items", &FreeOfferData::items},
    {"actions", &FreeOfferData::actions},
};

const RecordFormatter<WatchAdData> WatchAdData::kFormatter = {
    {"level", &WatchAdData::level},
    {"items", &WatchAdData::items},
};

const RecordFormatter<BankConfigData> BankConfigData::kFormatter = {
    {"packs", &BankConfigData::packs},
    {"free", &BankConfigData::free},
    {"exchangePrice", &BankConfigData::exchangePrice},
    {"watchAd", &BankConfigData::watchAd},
    {"version", &BankConfigData::version},
};

bool BankPackData::IsExist() const
{
    // The key alone decides: a platform listed with a null or empty text still counts, while a
    // null `store` means the pack exists nowhere.
    return store.OrEmpty().contains(PlatformUtils::GetName());
}

const BankPackData* BankConfigData::GetPackData(std::string_view packName) const
{
    // A linear search, in which a later pack with a repeated id is never found. The result points
    // into `packs`, so it lasts only as long as that list stays unchanged.
    for (const BankPackData& pack : packs.OrEmpty()) {
        if (pack.id == packName)
            return &pack;
    }
    return nullptr;
}

} // namespace zelkor
