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

/// The item slots of the lowest levels, a whole level at a time until there are enough.
WeightList<int> FindWeakest(int wanted, const std::vector<int>& levels)
{
    WeightList<int> weakest;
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

    static bool isLogged = false;
    if (!std::exchange(isLogged, true))
        Log::Warning("The wheel of fortune is off: its document has no slots");
    return false;
}

int WheelManager::Spin(std::vector<int>& slotLevels, bool excludeExtra)
{
    FillLevels(slotLevels);
    WeightList<int> chances;
    for (int index = 0; index < std::ssize(Slots()); ++index) {
        const WheelSlotData& slot = Slots()[index];
        if (slot.IsItem() || !excludeExtra)
            chances.Add(index, slot.GetWeight(slotLevels[index]));
    }
    return chances.GetRandomElement();
}

std::vector<int> WheelManager::IncreaseSlotLevels(int luckyIndex, std::vector<int>& slotLevels)
{
    FillLevels(slotLevels);
    const WheelSlotData& lucky = Slots().at(luckyIndex);
    const int wanted = lucky.GetCount(slotLevels[luckyIndex]);
    Raise(luckyIndex, slotLevels);
    if (lucky.IsItem())
        return {};

    const std::vector<int> upgraded = FindWeakest(wanted, slotLevels).GetRandomUniqueList(wanted);
    for (const int index : upgraded)
        Raise(index, slotLevels);
    return upgraded;
}

} // namespace zelkor
