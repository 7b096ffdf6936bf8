/*
 * Every change of a count ends in Store, which limits it to the range from 0 to INT_MAX, marks the
 * module dirty and signals on request. Promises stay outside the record: GetCount ignores them,
 * and only GetJson, which the save uses, adds them in.
 */
#include "app/profile/ProfileItems.h"

#include <algorithm>
#include <climits>

#include "core/json/JsonUtils.h"
#include "core/stats/Stats.h"
#include "services/stats/events/ProfileBusEvents.h"

namespace zelkor {
namespace {

/// Nobody owes goods: a grant of a negative count empties the stock at most. Nor may wrapping round turn a fortune into
/// a debt.
int Saturated(std::int64_t count)
{
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, INT_MAX));
}

} // namespace

std::string ProfileItems::GetJson() const
{
    // The sum is made in a copy, so the counts in play stay as they are. With 50 bucks in stock
    // and 20 promised, the text says 70 while GetCount says 50. A promise back at 0 is skipped and
    // adds no entry for an item that the player never had.
    ProfileItemsData saved = *data;
    for (const auto& [itemName, count] : promised) {
        if (count != 0)
            saved.storage.OrCreate()[itemName] = Saturated(GetCount(itemName) + count);
    }
    return JsonUtils::GetJsonString(saved);
}

int ProfileItems::GetCount(std::string_view itemName) const
{
    return data->storage.OrEmpty().ValueOr(itemName, 0);
}

void ProfileItems::AccureItem(std::string_view itemName, int count, std::string_view source,
                              std::string_view accuralType, bool dispatchSignal)
{
    AddItem(itemName, count, false);
    // The report carries the count that was asked for, not the change in stock, which the limits
    // in Store can make smaller.
    Stats::Send(AccureItemsEvent(std::string(itemName), count, std::string(source), std::string(accuralType)));
    if (dispatchSignal)
        onChanged.Fire();
}

void ProfileItems::AccureItems(const NullableMap<int>& items, std::string_view source, std::string_view accuralType)
{
    if (!items)
        return;
    for (const auto& [itemName, count] : *items)
        AccureItem(itemName, count, source, accuralType, false);
    onChanged.Fire();
}

void ProfileItems::Promise(std::string_view itemName, int count)
{
    // No count changes, but the saved text does, hence the save without `onChanged`.
    promised[itemName] += count;
    SetDirty();
}

void ProfileItems::ReleasePromise(std::string_view itemName, int count)
{
    // The save is deferred, so a credit that follows directly gets into the same text, and the
    // goods are not missing from it in between.
    promised[itemName] -= count;
    SetDirty();
}

void ProfileItems::AddItem(std::string_view itemName, int count, bool dispatchSignal)
{
    // The sum is made in 64 bits, so INT_MAX plus 1 reaches Store as it is and is cut back to
    // INT_MAX.
    Store(itemName, std::int64_t{GetCount(itemName)} + count, dispatchSignal);
}

void ProfileItems::AddItems(const NullableMap<int>& items)
{
    if (!items)
        return;
    for (const auto& [itemName, count] : *items)
        AddItem(itemName, count, false);
    onChanged.Fire();
}

bool ProfileItems::ConsumeItem(std::string_view itemName, int count, bool dispatchSignal)
{
    // An item without an entry differs from one with a count of 0: spending 0 fails for the first
    // and succeeds for the second.
    const int* stored = data->storage.OrEmpty().Find(itemName);
    // A spend of less than nothing would be a grant.
    if (count < 0 || !stored || *stored < count)
        return false;
    Store(itemName, std::int64_t{*stored} - count, dispatchSignal);
    return true;
}

bool ProfileItems::BuyVirtual(const BuyVirtualEvent& purchase)
{
    if (!ConsumeItem(Bucks, purchase.price))
        return false;
    // Only a purchase that has been paid for is reported.
    Stats::Send(purchase);
    return true;
}

void ProfileItems::SetCount(std::string_view itemName, int count)
{
    Store(itemName, count, true);
}

void ProfileItems::Store(std::string_view itemName, std::int64_t count, bool dispatchSignal)
{
    // The count is written before the signal, so listeners that call GetCount read the new one.
    data->storage.OrCreate()[itemName] = Saturated(count);
    SetDirty();
    if (dispatchSignal)
        onChanged.Fire();
}

} // namespace zelkor
