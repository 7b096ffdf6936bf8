#include "meta/wheel/WheelManager.h"

#include <utility>

#include "app/Cfg.h"
#include "core/math/WeightList.h"
#include "engine/base/Log.h"
#include "scheme/config/features/WheelData.h"

namespace zelkor {
namespace {

constexpr int kHighestUpgradedLevel = 10;

const std::vector<WheelSlotData>& Slots()
{
    return Cfg::wheel->slots.OrEmpty();
}

void FillLevels(std::vector<int>& levels)
{
    levels.resize(std::max(levels.size(), Slots().size()));
}

void Raise(int index, std::vector<int>& levels)
{
    if (levels.at(index) < Slots().at(index).GetTopLevel())
        ++levels[index];
}

/// The slots of one draw, kept from spin to spin so that the debug console's simulation of many days allocates nothing.
thread_local WeightList<int> scratch;

/// The item slots of the lowest levels, a whole level at a time until there are enough. In `scratch`.
WeightList<int>& FindWeakest(int wanted, const std::vector<int>& levels)
{
    WeightList<int>& weakest = scratch;
    weakest.Clear();
    for (int level = std::ranges::min(levels); weakest.Count() < wanted && level <= kHighestUpgradedLevel; ++level) {
        for (int index = 0; index < std::ssize(Slots()); ++index) {
            if (Slots()[index].IsItem() && levels[index] == level)
                weakest.Add(index, 1);
        }
    }
    return weakest;
}

} // namespace

bool WheelManager::IsConfigured()
{
    if (Cfg::wheel && !Slots().empty())
        return true;

    if (!std::exchange(isOffLogged, true))
        Log::Warning("The wheel of fortune is off: its document has no slots");
    return false;
}

int WheelManager::Spin(std::vector<int>& slotLevels, bool excludeExtra)
{
    FillLevels(slotLevels);
    WeightList<int>& chances = scratch;
    chances.Clear();
    for (int index = 0; index < std::ssize(Slots()); ++index) {
        const WheelSlotData& slot = Slots()[index];
        if (slot.IsItem() || !excludeExtra)
            chances.Add(index, slot.GetWeight(slotLevels[index]));
    }
    return chances.GetRandomElement();
}

std::vector<int> WheelManager::IncreaseSlotLevels(int luckyIndex, std::vector<int>& slotLevels)
{
    std::vector<int> upgraded;
    IncreaseSlotLevels(luckyIndex, slotLevels, upgraded);
    return upgraded;
}

void WheelManager::IncreaseSlotLevels(int luckyIndex, std::vector<int>& slotLevels, std::vector<int>& upgraded)
{
    FillLevels(slotLevels);
    upgraded.clear();
    const WheelSlotData& lucky = Slots().at(luckyIndex);
    int wanted = lucky.GetCount(slotLevels[luckyIndex]);
    Raise(luckyIndex, slotLevels);
    if (lucky.IsItem())
        return;

    // Drawn one by one without a copy of the list, in the order and with the draws of a unique random list.
    WeightList<int>& weakest = FindWeakest(wanted, slotLevels);
    for (; wanted > 0 && weakest.Count() > 0; --wanted) {
        upgraded.push_back(weakest.GetRandomElement());
        weakest.Remove(upgraded.back());
    }
    for (const int index : upgraded)
        Raise(index, slotLevels);
}

} // namespace zelkor
