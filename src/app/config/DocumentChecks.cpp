#include "app/config/DocumentChecks.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/profile/ProfileItems.h"
#include "core/utils/ListExtensions.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Utf8.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/CalendarData.h"
#include "scheme/config/DynamicTestsData.h"
#include "scheme/config/EventsConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/AchievementsData.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/PiggyData.h"
#include "scheme/config/features/PuzzlesData.h"
#include "scheme/config/features/StarfallData.h"
#include "scheme/config/features/WheelData.h"
#include "scheme/level/LevelGoalMultiplierData.h"
#include "scheme/level/LevelPackData.h"
#include "scheme/level/LevelReplacementData.h"
#include "scheme/level/LevelRules.h"

namespace zelkor {
namespace {

constexpr std::size_t kPerimeterEntries = 7;

// Far beyond any tuning, and low enough for the sums and products of the rules to fit an int.
constexpr int kMostPoints = 10'000;
constexpr int kLargestAmount = 1'000'000;
/// Of things that are each shown or dealt.
constexpr int kMostPieces = 100;
/// Of the wheel's sectors: half as many again as the eight that it is drawn for, and few enough for each sector to stay
/// wider than its prize's icon where the icon stands.
constexpr int kMostSlots = 12;
/// Of each kind in a day: one more than the five ad spins that the wheel is tuned to. The console's simulation plays a
/// hundred thousand days, and each spin of a day looks at every slot, and at each of them again when it raises the
/// weakest: with the most slots and spins, all but one of them "extra", it still ends in about a second.
constexpr int kMostSpins = 6;

template <class Condition>
void Require(const Condition& isThere, std::string_view what)
{
    if (!isThere)
        throw Error("it lacks {}", what);
}

void RequireWithin(const std::vector<int>& numbers, int least, int most, std::string_view what)
{
    const auto isWithin = [=](int number) { return number >= least && number <= most; };
    Require(std::ranges::all_of(numbers, isWithin), fmt::format("{} from {} to {}", what, least, most));
}

/// Prizes are shown with both pictures.
void RequirePictures(const std::string& item)
{
    Require(Sprite::Find("UI/Storage/Icons/" + item) && Sprite::Find("UI/Storage/BigIcons/" + item),
            "a known item in place of " + item);
}

/// A count or a price below zero would take goods from the player where the rules give them.
void RequireNoDebts(const NullableMap<int>& counts, std::string_view what)
{
    for (const auto& [item, count] : counts.OrEmpty())
        Require(count >= 0, fmt::format("{} of at least 0 for {}", what, item));
}

void CheckGoods(const NullableMap<int>& items)
{
    for (const auto& [item, count] : items.OrEmpty())
        RequirePictures(item);
    RequireNoDebts(items, "a count");
}

void CheckEmitter(const MainConfigData& main, const std::string& name)
{
    if (std::ranges::count(kPlainEmitters, name))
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

/// The saves keep them, and the screens and the log show them.
template <class Value>
void RequireShortNames(const NullableMap<Value>& things, std::string_view what)
{
    for (const auto& [name, value] : things.OrEmpty()) {
        Require(!Utf8::IsLonger(name, kLongestName), fmt::format("{} names of at most {} letters", what, kLongestName));
    }
}

void CheckAdventureLevel(const LevelData& level)
{
    CheckLevel(level, Cfg::blocks);
    Require(level.state == GameState::Active, "a level that is not over");
    for (const GoalData& goal : *level.goals)
        CheckAdventureGoal(goal.name.OrEmpty(), goal.required);
}

/// Says which level the error of a check is about.
template <class Check>
void CheckLevelNumbered(std::string_view number, const Check& check)
{
    try {
        check();
    } catch (const Error& error) {
        throw Error("{}, on level {}", error.what(), number);
    }
}

void CheckPackLevel(const LevelData& level)
{
    CheckAdventureLevel(level);
    // A goal scaled by nothing, or by less, is never reached. NaN fails the test too.
    Require(level.levelGoalMultiplier > 0, "a goal multiplier above 0");
}

} // namespace

void CheckDocument(const MainConfigData& main)
{
    Require(!main.classicScoreTable.IsNullOrEmpty() && !main.adventureScoreTable.IsNullOrEmpty(), "a score table");
    RequireWithin(*main.classicScoreTable, 0, kMostPoints, "classic scores");
    RequireWithin(*main.adventureScoreTable, 0, kMostPoints, "adventure scores");
    Require(main.repeatStart >= 0 && main.repeatStart < main.levelsCount, "a repeatStart below levelsCount");
    Require(main.defaultAvatars && main.embedCovers, "defaultAvatars or embedCovers");
    for (const std::string& avatar : *main.defaultAvatars)
        Require(Sprite::Find("UI/Profile/Avatars/" + avatar), "a built-in avatar in place of " + avatar);

    // A level may name any of them.
    for (const std::string_view name : kWeightedEmitters)
        CheckEmitter(main, std::string(name));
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
    for (const BankPackData& pack : *bank.packs) {
        Require(pack.id && pack.store && pack.requirements, "a pack's id, store or requirements");
        CheckGoods(pack.items);
    }
    for (const std::string id : {"bucks1", "buyLifes", "removeAds", "removeAdsPromo", "starterBundle", "piggy"})
        Require(bank.GetPackData(id), "the pack " + id);
    for (const std::string id : {"bucks1", "buyLifes"})
        Require(!bank.GetPackData(id)->items.IsNullOrEmpty(), "items in the pack " + id);

    for (const std::string booster :
         {ProfileItems::BoosterLightning, ProfileItems::BoosterRotate, ProfileItems::BoosterWarehouse})
        Require(bank.exchangePrice.OrEmpty().contains(booster), "an exchangePrice for " + booster);
    RequireNoDebts(bank.exchangePrice, "an exchangePrice");
    Require(bank.watchAd && !bank.watchAd->items.IsNullOrEmpty(), "a watchAd reward");
    CheckGoods(bank.watchAd->items);
}

void CheckDocument(const EventsConfigData& events)
{
    Require(events.list, "list");
    for (const EventConfigData& event : *events.list) {
        Require(event.id && event.requirements, "an event's id or requirements");
        RequireNoDebts(event.items, "a count");
    }
    for (const std::string id : {"openLightning", "openRotator", "openWarehouse"})
        Require(std::ranges::any_of(*events.list, [&](const auto& event) { return event.id == id; }),
                "the event " + id);
}

void CheckDocument(const DynamicTestsData& tests)
{
    for (const DynamicTestData& test : tests.tests.OrEmpty()) {
        for (const TestGroupData& group : test.groups.OrEmpty())
            RequireWithin({group.weight}, 0, kLargestAmount, "weights");
    }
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
    RequireWithin({avatars.partsToOpen, avatars.keysToOpen, avatars.duplicatesToOpen}, 1, kLargestAmount, "counts");
    RequireWithin(*avatars.pool, 1, kLargestAmount, "a pool");
    RequireWithin(*avatars.keysOnLevel, 0, kMostPieces, "keysOnLevel");
    // A document without collections is how the event is turned off.
    if (avatars.collections.IsNullOrEmpty())
        return;
    Require(avatars.events, "events");
    RequireShortNames(avatars.collections, "collection");
    for (const auto* names : {&avatars.events, &avatars.cycleEvents}) {
        for (const std::string& name : names->OrEmpty())
            Require(avatars.collections->contains(name), "the collection " + name);
    }
}

void CheckDocument(const PuzzlesData& puzzles)
{
    // An empty list is an adventure without pictures: the menus show the ones to come.
    Require(puzzles.list, "list");
    // The id names the picture's cover and title, and the category groups it in the puzzle tab and titles the group.
    for (const PuzzleItemData& puzzle : *puzzles.list)
        Require(!puzzle.id.IsNullOrEmpty() && !puzzle.category.IsNullOrEmpty(), "a puzzle's id or category");
}

void CheckDocument(const WheelData& wheel)
{
    RequireWithin({wheel.freeSpins, wheel.adSpins}, 0, kMostSpins, "spins");
    // A document without slots is how the wheel is turned off.
    if (wheel.slots.IsNullOrEmpty())
        return;
    Require(std::ssize(*wheel.slots) <= kMostSlots, fmt::format("at most {} slots", kMostSlots));
    for (const WheelSlotData& slot : *wheel.slots) {
        Require(slot.give && !slot.count.IsNullOrEmpty(), "a slot's prize");
        Require(slot.weight.OrEmpty().size() >= slot.count->size(), "a weight for each level of a slot");
        if (slot.IsItem())
            RequirePictures(*slot.give);
        RequireWithin(*slot.count, 0, kLargestAmount, "counts");
        RequireWithin(*slot.weight, 0, kLargestAmount, "weights");
    }
    Require(std::ranges::any_of(*wheel.slots, &WheelSlotData::IsItem), "a slot with an item");
}

void CheckDocument(const PiggyData& piggy)
{
    RequireWithin({piggy.bucksPerLevel, piggy.startBucks, piggy.maxBucks, piggy.buyFromBucks}, 0, kLargestAmount,
                  "bucks");
}

void CheckDocument(const StarfallData& starfall)
{
    Require(!starfall.starsOnLevel.IsNullOrEmpty(), "starsOnLevel");
    RequireWithin(*starfall.starsOnLevel, 0, kMostPieces, "starsOnLevel");
    // A document without prizes is how the event is turned off.
    if (starfall.prizes.IsNullOrEmpty())
        return;
    RequireShortNames(starfall.prizes, "prize set");
    for (const auto& [name, prizes] : *starfall.prizes)
        Require(!prizes.empty(), "a prize in the set " + name);
}

void CheckDocument(const LevelReplacementData& replacements)
{
    // Each takes the multiplier of its range in place of its own.
    for (const auto& [number, level] : replacements.levels.OrEmpty())
        CheckLevelNumbered(number, [&] { CheckAdventureLevel(level); });
}

void CheckDocument(const LevelGoalMultiplierData& multipliers)
{
    // A level outside every range keeps its goals, but a level inside one takes its multiplier, whatever it is.
    for (const LevelGoalMultiplierData::MultiplierRange& range : multipliers.ranges.OrEmpty()) {
        Require(range.multiplier > 0, fmt::format("a multiplier above 0 for the levels {} to {}",
                                                  std::int64_t(range.first) + 1, std::int64_t(range.last) + 1));
    }
}

void CheckDocument(const AdsConfigData& ads)
{
    Require(ads.interstitial && ads.reward && ads.adsPromo, "interstitial, reward or adsPromo");
    Require(ads.removeAdTip, "removeAdTip");
}

void CheckPack(const LevelPackData& pack, int firstNumber, int leastLevels)
{
    Require(pack.levels && std::ssize(*pack.levels) >= leastLevels, fmt::format("some of its {} levels", leastLevels));
    for (std::size_t index = 0; index < pack.levels->size(); ++index) {
        const std::string number = std::to_string(firstNumber + std::int64_t(index));
        CheckLevelNumbered(number, [&] { CheckPackLevel(pack.levels->at(index)); });
    }
}

} // namespace zelkor
