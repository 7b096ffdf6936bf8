/*
 * Appends one entry for each purchase, repeats included, and answers whether a pack was ever taken
 * by searching that list. Listeners are told after the entry is in.
 */
#include "app/profile/ProfilePayments.h"

#include <algorithm>

namespace zelkor {

void ProfilePayments::AddPurchase(const std::string& packId)
{
    data->purchases.OrCreate().push_back({.packId = packId});
    SetDirty();
    onPackBought.Fire(packId);
}

bool ProfilePayments::WasBoughtAtLeastOnce(std::string_view packId) const
{
    return std::ranges::any_of(data->purchases.OrEmpty(), [&](const auto& entry) { return entry.packId == packId; });
}

bool ProfilePayments::WasBoughtAtLeastOnce(const std::vector<std::string>& packIds) const
{
    // An empty list of ids gives false.
    return std::ranges::any_of(packIds, [this](const std::string& packId) { return WasBoughtAtLeastOnce(packId); });
}

} // namespace zelkor
