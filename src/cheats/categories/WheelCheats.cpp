/*
 * Estimates by simulation what each spin of a day's wheel is worth. CalculateProbabilities plays
 * many cycles through PlayCycle, which spins once for each tally and has WheelCheats::Add book the
 * outcome. The tallies are kept by the spin's place in the day, since slot levels rise from spin
 * to spin. Describe turns each tally into a line of the report.
 */
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/features/ProfileWheel.h"
#include "cheats/categories/Categories.h"
#include "cheats/categories/CheatControls.h"
#include "meta/wheel/WheelManager.h"
#include "scheme/config/features/WheelData.h"

namespace zelkor {

/// What one spin of the day gave, over all cycles.
struct SpinTally {
    struct Hits {
        int slot;
        // The number of cycles in which this spin landed on the slot, not the amount given.
        int count;
    };

    // Needs 64 bits: an average of 25,000 bucks over 100,000 cycles is 2.5 billion, more than a
    // 32-bit int holds.
    std::int64_t total = 0;
    /// In the order in which the slots first came up.
    std::vector<Hits> hits;
};

namespace {

constexpr int kCycles = 100'000;

/// In bucks. The extra slot is worth nothing.
constexpr std::pair<std::string_view, int> kWorths[] = {
    {"lifes", 125}, {"bucks", 1}, {"lightning", 50}, {"rotator", 30}, {"warehouse", 100}};

std::string Describe(const SpinTally& spin)
{
    // The average for one cycle: a total of 5,000,000 gives 50. The switch to float only shortens
    // the printed number.
    std::string text = fmt::format("{}", float(double(spin.total) / kCycles));
    for (const auto& [slot, count] : spin.hits)
        text += fmt::format(", [{}, {}]", slot, count);
    return text;
}

/// `upgraded` is kept from cycle to cycle, so that the spins allocate nothing.
void PlayCycle(std::vector<SpinTally>& spins, std::vector<int>& upgraded)
{
    const std::vector<WheelSlotData>& slots = *Cfg::wheel->slots;
    // Every cycle starts with all slots at level 0.
    std::vector<int> levels(slots.size());
    for (SpinTally& spin : spins) {
        const int won = WheelManager::Spin(levels, false);
        const WheelSlotData& slot = slots.at(won);
        // Must come before the levels are raised, so that the win is counted at the level the slot
        // had when it was spun.
        WheelCheats::Add(spin, won, slot.give.OrEmpty(), slot.GetCount(levels.at(won)));
        WheelManager::IncreaseSlotLevels(won, levels, upgraded);
    }
}

void CalculateProbabilities()
{
    // A negative sum would turn into a huge unsigned size, so it is cut to zero; the report then
    // holds only its heading.
    std::vector<SpinTally> spins(std::max(0, Cfg::wheel->freeSpins + Cfg::wheel->adSpins));
    std::vector<int> upgraded;
    for (int cycle = 0; cycle < kCycles; ++cycle)
        PlayCycle(spins, upgraded);

    std::string report = "Spin: Bucks value, [slot index, give count]\n";
    for (int number = 1; const SpinTally& spin : spins)
        report += fmt::format("{}: {}\n", number++, Describe(spin));
    Admin::ShowLog(report, fmt::format("Расчёт ценности {} циклов", kCycles));
}

} // namespace

void WheelCheats::Add(SpinTally& spin, int slot, std::string_view give, int count)
{
    // Two "lightning" add 2 * 50 = 100. A prize that is not in the table adds nothing, yet its
    // slot is still counted below.
    for (const auto& [item, worth] : kWorths)
        spin.total += item == give ? std::int64_t(count) * worth : 0;

    auto entry = std::ranges::find(spin.hits, slot, &SpinTally::Hits::slot);
    if (entry == spin.hits.end())
        entry = spin.hits.insert(entry, {slot, 0});
    ++entry->count;
}

void WheelCheats::AddCheats()
{
    const CheatControls add("Wheel event");
    add.RecordEditor(Profile::wheel);
    add.RecordReset(Profile::wheel);
    add.DocumentEditor("Config", Cfg::wheel);
    add.Button("Calculate probabilities", CalculateProbabilities);
}

} // namespace zelkor
