#include "app/config/DocumentChecks.h"

#include <algorithm>
#include <array>

#include "app/profile/ProfileItems.h"
#include "core/json/Unicode.h"
#include "scheme/config/AchievementsData.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/AvatarsData.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/CalendarData.h"
#include "scheme/config/EventsConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/PuzzlesData.h"
#include "scheme/config/StarfallData.h"
#include "scheme/config/WheelData.h"
#include "scheme/level/LevelPackData.h"
#include "scheme/level/LevelReplacementData.h"

namespace zelkor {
namespace {

constexpr std::size_t kPerimeterEntries = 7;
constexpr std::array kWeightedEmitters = {"standard", "standard2", "easy2", "easy3", "hard", "perimeter", "perimeter2"};

template <class Condition>
void Require(const Condition& isThere, std::string_view what)
{
    if (!isThere)
        throw Error("it lacks {}", what);
}

void CheckEmitter(const MainConfigData& main, const std::string& name)
{
    if (name == "revive" || name == "test")
        return;
    Require(std::ranges::count(kWeightedEmitters, name), "a known emitter in place of " + name);
    const EmitterCoefData* coefs = main.coefs.OrEmpty().Find(name);
    Require(coefs, "coefs for " + name);
    if (name.starts_with("perimeter"))
        Require(coefs->perimiter.OrEmpty().size() == kPerimeterEntries, "seven perimiter entries for " + name);
}

void CheckThresholds(const MainConfigData& main, const NullableList<EmitterSettingsData>& list, std::string_view name)
{
    Require(!list.IsNullOrEmpty() && list->front().value <= 0, fmt::format("{} that start at 0", name));
    for (const EmitterSettingsData& step : *list) {
        if (step.emitter != "default")
            CheckEmitter(main, step.emitter.OrEmpty());
    }
}

} // namespace

void CheckDocument(const MainConfigData& main)
{
    Require(!main.classicScoreTable.IsNullOrEmpty() && !main.adventureScoreTable.IsNullOrEmpty(), "a score table");
    Require(main.repeatStart >= 0 && main.repeatStart < main.levelsCount, "a repeatStart below levelsCount");
    Require(main.defaultAvatars && main.embedCovers, "defaultAvatars or embedCovers");

    CheckEmitter(main, "standard");
    CheckThresholds(main, main.adventureEmitters, "adventureEmitters");
    CheckThresholds(main, main.reviveEmitters, "reviveEmitters");
    CheckThresholds(main, main.classicEmitters, "classicEmitters");
    Require(main.dynamicComplexity && main.dynamicComplexity->rules, "dynamicComplexity rules");
    for (const DynamicComplexityRuleData& rule : *main.dynamicComplexity->rules)
        CheckThresholds(main, rule.emitters, "a rule's emitters");
}

void CheckDocument(const AchievementsData& achievements)
{
    Require(achievements.list, "list");
    for (const AchievementSettingsData& achievement : *achievements.list)
        Require(achievement.name && !achievement.steps.IsNullOrEmpty(), "an achievement's name or steps");
}

void CheckDocument(const BankConfigData& bank)
{
    Require(bank.packs, "packs");
    for (const BankPackData& pack : *bank.packs)
        Require(pack.id && pack.store && pack.requirements, "a pack's id, store or requirements");
    for (const std::string id : {"bucks1", "buyLifes", "removeAds", "removeAdsPromo", "starterBundle", "piggy"})
        Require(bank.GetPackData(id), "the pack " + id);
    for (const std::string id : {"bucks1", "buyLifes"})
        Require(!bank.GetPackData(id)->items.IsNullOrEmpty(), "items in the pack " + id);

    for (const std::string booster :
         {ProfileItems::BoosterLightning, ProfileItems::BoosterRotate, ProfileItems::BoosterWarehouse})
        Require(bank.exchangePrice.OrEmpty().contains(booster), "an exchangePrice for " + booster);
    Require(bank.watchAd && !bank.watchAd->items.IsNullOrEmpty(), "a watchAd reward");
}

void CheckDocument(const EventsConfigData& events)
{
    Require(events.list, "list");
    for (const EventConfigData& event : *events.list)
        Require(event.id && event.requirements, "an event's id or requirements");
    for (const std::string id : {"openLightning", "openRotator", "openWarehouse"})
        Require(std::ranges::any_of(*events.list, [&](const auto& event) { return event.id == id; }),
                "the event " + id);
}

void CheckDocument(const CalendarData& calendar)
{
    for (const CalendarEvent& event : calendar.events.OrEmpty()) {
        Require(event.id && event.ranges, "an event's id or ranges");
        Require(!event.period || (event.period->start && event.period->end), "an end of a period");
        for (const CalendarRange& range : *event.ranges) {
            Require(range.duration, "a range's duration");
            Require(!range.every || range.every->value > 0s, "a step above zero");
        }
    }
}

void CheckDocument(const AvatarsData& avatars)
{
    Require(!avatars.pool.IsNullOrEmpty() && !avatars.keysOnLevel.IsNullOrEmpty(), "pool or keysOnLevel");
    Require(avatars.partsToOpen > 0 && avatars.keysToOpen > 0 && avatars.duplicatesToOpen > 0, "counts above zero");
    // A document without collections is how the event is turned off.
    if (avatars.collections.IsNullOrEmpty())
        return;
    Require(avatars.events, "events");
    for (const auto* names : {&avatars.events, &avatars.cycleEvents}) {
        for (const std::string& name : names->OrEmpty())
            Require(avatars.collections->contains(name), "the collection " + name);
    }
}

void CheckDocument(const PuzzlesData& puzzles)
{
    Require(puzzles.list, "list");
    for (const PuzzleItemData& puzzle : *puzzles.list)
        Require(puzzle.id, "a puzzle's id");
}

void CheckDocument(const WheelData& wheel)
{
    // A document without slots is how the wheel is turned off.
    for (const WheelSlotData& slot : wheel.slots.OrEmpty()) {
        Require(slot.give && !slot.count.IsNullOrEmpty(), "a slot's prize");
        Require(slot.weight.OrEmpty().size() >= slot.count->size(), "a weight for each level of a slot");
    }
}

void CheckDocument(const StarfallData& starfall)
{
    Require(!starfall.starsOnLevel.IsNullOrEmpty() && !starfall.prizes.IsNullOrEmpty(), "starsOnLevel or prizes");
    for (const auto& [name, prizes] : *starfall.prizes)
        Require(!prizes.empty(), "a prize in the set " + name);
}

void CheckDocument(const LevelReplacementData& replacements)
{
    for (const auto& [number, level] : replacements.levels.OrEmpty())
        CheckLevel(level);
}

void CheckDocument(const AdsConfigData& ads)
{
    Require(ads.interstitial && ads.reward && ads.adsPromo, "interstitial, reward or adsPromo");
    Require(ads.removeAdTip, "removeAdTip");
}

void CheckLevel(const LevelData& level)
{
    Require(!level.goals.IsNullOrEmpty(), "a level's goals");
    Require(level.cols > 0 && level.rows > 0 && level.numBlocks > 0, "a level's board or tray");
    Require(std::ssize(level.field.OrEmpty()) >= level.rows, "a row of a level's field");
    for (const NullableText& row : *level.field)
        Require(std::cmp_greater_equal(unicode::CountCharacters(row.OrEmpty()), level.cols),
                "a cell of a level's field");
}

void CheckPack(const LevelPackData& pack, int leastLevels)
{
    Require(pack.levels && std::ssize(*pack.levels) >= leastLevels, fmt::format("some of its {} levels", leastLevels));
    std::ranges::for_each(*pack.levels, CheckLevel);
}

} // namespace zelkor
