#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileWheel.h"
#include "cheats/categories/Categories.h"
#include "cheats/categories/CheatControls.h"
#include "meta/wheel/WheelManager.h"
#include "scheme/config/WheelData.h"

namespace zelkor {
namespace {

constexpr int kCycles = 100'000;

/// In bucks. The extra slot is worth nothing.
constexpr std::pair<std::string_view, int> kWorths[] = {
    {"lifes", 125}, {"bucks", 1}, {"lightning", 50}, {"rotator", 30}, {"warehouse", 100}};

/// What one spin of the day gave, over all cycles.
class SpinTally {
public:
    void Add(int slot, std::string_view give, int count)
    {
        for (const auto& [item, worth] : kWorths)
            total += item == give ? std::int64_t(count) * worth : 0;

        auto entry = std::ranges::find(hits, slot, &Hits::slot);
        if (entry == hits.end())
            entry = hits.insert(entry, {slot, 0});
        ++entry->count;
    }

    std::string ToString() const
    {
        std::string text = fmt::format("{}", float(double(total) / kCycles));
        for (const Hits& each : hits)
            text += fmt::format(", [{}, {}]", each.slot, each.count);
        return text;
    }

private:
    struct Hits {
        int slot;
        int count;
    };

    std::int64_t total = 0;
    /// In the order in which the slots first came up.
    std::vector<Hits> hits;
};

void PlayCycle(std::vector<SpinTally>& spins)
{
    const std::vector<WheelSlotData>& slots = *Cfg::wheel->slots;
    std::vector<int> levels(slots.size());
    for (SpinTally& spin : spins) {
        const int won = WheelManager::Spin(levels, false);
        const WheelSlotData& slot = slots.at(won);
        spin.Add(won, slot.give.OrEmpty(), slot.GetCount(levels.at(won)));
        WheelManager::IncreaseSlotLevels(won, levels);
    }
}

void CalculateProbabilities()
{
    std::vector<SpinTally> spins(std::max(0, Cfg::wheel->freeSpins + Cfg::wheel->adSpins));
    for (int cycle = 0; cycle < kCycles; ++cycle)
        PlayCycle(spins);

    std::string report = "Spin: Bucks value, [slot index, give count]\n";
    for (int number = 1; const SpinTally& spin : spins)
        report += fmt::format("{}: {}\n", number++, spin.ToString());
    Admin::ShowLog(report, fmt::format("Расчёт ценности {} циклов", kCycles));
}

} // namespace

void WheelCheats::AddCheats()
{
    const CheatControls add("Wheel event");
    add.RecordEditor(Profile::wheel);
    add.RecordReset(Profile::wheel);
    add.DocumentEditor(
        "Config", []() -> auto& { return Cfg::wheel; });
    add.Button("Calculate probabilities", CalculateProbabilities);
}

} // namespace zelkor
