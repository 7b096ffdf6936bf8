// The rules of records that read the player's progress. The records themselves know nothing of the profile.

#include <algorithm>
#include <climits>

#include "app/Cfg.h"
#include "app/abtests/DynamicCfgTest.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfilePayments.h"
#include "app/profile/ProfileStats.h"
#include "app/profile/ProfileTests.h"
#include "app/profile/features/PuzzleProgress.h"
#include "core/math/DefaultRNG.h"
#include "core/utils/PlatformUtils.h"
#include "meta/puzzles/PuzzleManager.h"
#include "scheme/config/ActiveABTestsConfigData.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/EventsConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/PiggyData.h"
#include "scheme/config/features/PuzzlesData.h"
#include "scheme/profile/features/ProfilePiggyData.h"
#include "services/stats/events/ProfileBusEvents.h"

namespace zelkor {
namespace {

constexpr std::size_t kPuzzlesPerCategory = 4;
// A stored room of this value makes GetActiveTests ask for the remote room instead.
constexpr int kRemoteRoom = -1;

int CurrentLevel()
{
    return Profile::adventure.data->currentLevel;
}

// Grows by a fixed sum per level since the start and is capped at maxBucks. With 10 bucks at level
// 20 and 5 per level, level 24 gives 10 + 5 * 4 = 30, and level 17 gives -5: the lower bound only
// keeps the cast in range. The 64-bit level keeps the product from overflowing an int.
int PiggyBucksAt(const ProfilePiggyData& piggy, std::int64_t level)
{
    const std::int64_t bucks = piggy.startBucks + Cfg::piggy->bucksPerLevel * (level - piggy.startLevel);
    return static_cast<int>(std::clamp<std::int64_t>(bucks, INT_MIN, Cfg::piggy->maxBucks));
}

/// The last category of that id, unless it is full.
PuzzleCategoryItem* FindOpenCategory(std::vector<PuzzleCategoryItem>& categories, const NullableText& id)
{
    const auto last = std::find_if(categories.rbegin(), categories.rend(), [&](auto& item) { return item.id == id; });
    return last != categories.rend() && last->items->size() < kPuzzlesPerCategory ? &*last : nullptr;
}

bool IsCurrent(const PuzzleItemData& puzzle)
{
    return PuzzleManager::currentState && PuzzleManager::currentState->puzzleData.id == puzzle.id;
}

/// A plain search, not a list: "10" admits room 1 too, and every text admits a player who has no room.
bool Admits(const NullableText& filter, const std::string& own)
{
    // An empty filter admits nobody; a test for everyone has to say "all".
    return !filter.IsNullOrEmpty() && (filter == "all" || filter->find(own) != std::string::npos);
}

} // namespace

bool DynamicComplexityRuleData::MeetRequirements() const
{
    const AdventureProgressData& progress = *Profile::adventure.data;
    // A threshold of zero or less switches its half off. Without that check, a `lose` of 0 would
    // be met by a player who has not failed once.
    return (lose > 0 && progress.currentLevelFails >= lose) || (win > 0 && progress.winStreakAfterRevive >= win);
}

bool RequirementsConfigData::IsMet() const
{
    return CurrentLevel() >= level;
}

// Both level bounds are inclusive: 5 and 10 admit levels 5 to 10. An empty event or period sets no
// condition.
bool PackRequirementsData::IsMet() const
{
    if (CurrentLevel() < minLevel || CurrentLevel() > maxLevel)
        return false;
    if (!openEvent.IsNullOrEmpty() && !Profile::events.IsEventStarted(*openEvent))
        return false;
    if (!period.IsNullOrEmpty() && !Profile::events.IsPeriodActive(*period))
        return false;
    return !Profile::payments.WasBoughtAtLeastOnce(notBought.OrEmpty());
}

void BankPackData::Give() const
{
    Profile::items.AccureItems(items, "iap", AccureItemsEvent::Bought);
    Profile::PerformActions(actions);
}

// Lays the puzzles end to end over the levels, one level per part, and groups them into categories
// of at most four. With puzzles of 9 and 16 parts, the first starts at level 1 and the second at
// 10. At level 13 the first has all 9 parts opened and the second 13 - 10 = 3.
std::vector<PuzzleCategoryItem> PuzzlesData::GetCategories() const
{
    const int frozenLevels = Profile::puzzleDeprecated.data->freezeLevel;
    std::vector<PuzzleCategoryItem> categories;
    bool isPastCurrent = false;
    int endLevel = 1;
    for (const PuzzleItemData& puzzle : list.OrEmpty()) {
        const int parts = puzzle.jigsawCount();
        // endLevel is the first level after this puzzle. The exchange returns its old value as the
        // start and moves it on, even for a puzzle skipped below, so later puzzles keep their
        // levels.
        const int startLevel = std::exchange(endLevel, endLevel + parts);
        if (endLevel <= frozenLevels)
            continue;

        // The pointer is used only within this pass, since a later push_back may move the
        // elements. A fifth puzzle of one category finds it full and opens another entry with the
        // same id.
        PuzzleCategoryItem* category = FindOpenCategory(categories, puzzle.category);
        if (!category) {
            // The lock is fixed here. The category of the current puzzle is made before
            // isPastCurrent turns true, so only those made after it are locked. endLevel begins at
            // the start and grows by the parts of each puzzle added.
            categories.push_back({.id = puzzle.category,
                                  .index = static_cast<int>(categories.size()) + 1,
                                  .startLevel = startLevel,
                                  .endLevel = startLevel,
                                  .items = kEmpty,
                                  .isLocked = isPastCurrent});
            category = &categories.back();
        }
        if (IsCurrent(puzzle))
            category->isActive = isPastCurrent = true;
        const int opened = std::clamp(CurrentLevel() - startLevel, 0, parts);
        category->items->push_back({.data = puzzle, .id = puzzle.id, .opened = opened});
        category->endLevel += parts;
    }
    // No puzzle in the list is the current one, so the last category counts as active.
    if (!isPastCurrent && !categories.empty())
        categories.back().isActive = true;
    return categories;
}

DefaultRNG PuzzleItemData::GetRNG() const
{
    // The seed depends only on the puzzle's id and the player's hash, so it stays the same from
    // call to call while the hash does.
    return DefaultRNG::FromSeed(id.OrEmpty() + Profile::stats.data->uniqueHash.OrEmpty());
}

int ProfilePiggyData::GetBucks() const
{
    // A bank that a save says was started on a later level than the player's holds nothing, not a debt to be granted.
    return std::max(PiggyBucksAt(*this, CurrentLevel()), 0);
}

int ProfilePiggyData::GetBucksPrevious() const
{
    // Unlike GetBucks, this is not raised to zero, so a caller may get a negative number.
    return PiggyBucksAt(*this, CurrentLevel() - 1);
}

bool ProfilePiggyData::IsFull() const
{
    // Equality is enough, because PiggyBucksAt never goes above maxBucks.
    return GetBucks() == Cfg::piggy->maxBucks;
}

bool ProfilePiggyData::CanBuy() const
{
    return GetBucks() >= Cfg::piggy->buyFromBucks;
}

const std::vector<std::string>& ActiveABTestsConfigData::GetActiveTests() const
{
    // The list is worked out once and kept in the record, so a later change of room does not alter
    // it.
    if (activeTests)
        return *activeTests;

    const int storedRoom = Profile::tests.GetRoom();
    const std::string room = storedRoom == kRemoteRoom ? GetRemoteRoom() : std::to_string(storedRoom);
    std::vector<std::string>& names = activeTests.OrCreate();
    for (const ActiveABTestConfigData& test : list.OrEmpty()) {
        const bool isForPlayer = Admits(test.rooms, room) && Admits(test.platforms, PlatformUtils::GetName());
        // A test without a name is passed over, and a repeated name keeps its first place only.
        if (isForPlayer && test.name && std::ranges::count(names, *test.name) == 0)
            names.push_back(*test.name);
    }
    return names;
}

bool ActiveABTestsConfigData::IsTestActivatedRemotely(std::string_view testName) const
{
    return std::ranges::count(GetActiveTests(), testName) > 0;
}

std::unique_ptr<ABTest> DynamicTestData::GetTest() const
{
    // The test takes its own copy of the record, so it does not depend on the document staying
    // loaded.
    return std::make_unique<abtests::DynamicCfgTest>(*this);
}

} // namespace zelkor
