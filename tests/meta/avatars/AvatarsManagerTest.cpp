/*
 * Checks the avatar event's calendar, its choice of collection, and its chests and parts. The
 * fixture seeds a level 30 profile and replaces the configuration with three collections, then
 * tests move the clock and run the event check themselves. Progress lives in
 * `Profile::avatars.data`, where 3 parts open an avatar, and tests often write it directly to
 * reach a state quickly. `StartFirst()` leaves collection "a" running.
 */
#include "meta/avatars/AvatarsManager.h"

#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileStats.h"
#include "core/stats/Stats.h"
#include "meta/avatars/AvatarsChestLogic.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/AvatarsData.h"
#include "services/stats/events/MetaEvents.h"
#include "support/GameData.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

// Longer than one run of the event, so a single check after this jump ends the old run and may
// start the next.
constexpr TimeSpan kOverAWeek = 7 * 24h + 1min;

class AvatarRules : public GameTest {
protected:
    void Load()
    {
        SeedProfile({.level = 30});
        LoadGameData();
        // Replaces the whole configuration, so nothing from the loaded game data mixes with the
        // lists below.
        AvatarsData& settings = *(Cfg::avatars = AvatarsData());
        settings.collections = TextMap<AvatarCollectionData>{{"a", {}}, {"b", {}}, {"c", {}}};
        // `events` is worked through first, in order; `cycleEvents` is then repeated. Collection
        // "c" is therefore reached only in the cycle.
        settings.events = {"a", "b"};
        settings.cycleEvents = {"a", "c"};
    }

    void StartFirst()
    {
        Load();
        ASSERT_EQ(CheckAfter(0s), "a");
    }

    std::string CheckAfter(TimeSpan span)
    {
        game.JumpClock(span);
        // The tests use `true` where the check may stop or start an event, and `CheckEvent(false)`
        // where a finished collection should keep running.
        Profile::events.CheckEvents(true);
        return AvatarsManager::GetCollectionName();
    }

    static void Complete(const std::string& collection)
    {
        // Writes the parts straight into the profile, so no part event is sent and no duplicates
        // arise.
        for (const std::string& avatar : ProfileAvatars::AvatarsOf(collection))
            (*Profile::avatars.data->parts)[avatar] = 3;
    }
};

TEST_F(AvatarRules, AStartNeedsTheLevelAndEnoughLevelsLeft)
{
    Load();
    Cfg::main->levelsCount = 300;
    const CalendarActiveRange range{.id = "avatars", .startTime = DateTime::UnixEpoch(), .duration = 60};
    // Level 30 is the lowest that starts. With 300 levels, 271 is the last that leaves enough, and
    // 272 starts only when levels repeat from 100.
    const std::tuple<int, int, bool> cases[] = {
        {29, 0, false}, {30, 0, true}, {271, 0, true}, {272, 0, false}, {272, 100, true}};
    for (const auto& [level, repeatStart, starts] : cases) {
        Profile::adventure.data->currentLevel = level;
        Cfg::main->repeatStart = repeatStart;
        EXPECT_EQ(AvatarsManager::CanStart(range), starts) << level << " " << repeatStart;
    }
}

TEST_F(AvatarRules, CollectionsTakeTurnsAndFinishedOnesArePassedOver)
{
    Load();
    std::vector<std::string> sent;
    // Listeners are added before the first check, otherwise the start of "b" would be missed.
    Stats::Add<AvatarStartedEvent>(WholeRun(), [&](const AvatarStartedEvent& event) {
        sent.push_back(fmt::format("+{}{}", event.collection, event.launch));
    });
    Stats::Add<AvatarEndedEvent>(WholeRun(), [&](const AvatarEndedEvent& event) {
        sent.push_back(fmt::format("-{}{}:{}", event.collection, event.launch, event.progress));
    });
    Complete("a");

    // "a" is finished, so "b" at index 1 comes first. The cycle passes over "a" too and gives "c"
    // twice; once "c" is finished, nothing is left to start.
    EXPECT_EQ(CheckAfter(0s), "b");
    EXPECT_EQ(Profile::avatars.data->lastActiveIndex, 1);
    EXPECT_EQ(CheckAfter(kOverAWeek), "c");
    EXPECT_EQ(Profile::avatars.data->lastCycleIndex, 1);
    EXPECT_EQ(CheckAfter(kOverAWeek), "c");
    Complete("c");
    EXPECT_EQ(CheckAfter(kOverAWeek), "");
    // Launches are counted per collection, and progress counts opened avatars rather than parts:
    // 12 for the finished "c".
    EXPECT_THAT(sent, ElementsAre("+b1", "-b1:0", "+c1", "-c1:0", "+c2", "-c2:12"));
}

TEST_F(AvatarRules, ACompleteCollectionEndsAtTheNextStopAndItsPeriodStartsNoOther)
{
    StartFirst();
    AvatarsManager::SetDuplicates(5);
    Complete("a");
    EXPECT_FALSE(AvatarsManager::IsActivePhase());
    EXPECT_FALSE(AvatarsManager::OpenDuplicateChest());
    EXPECT_EQ(Profile::avatars.GetAvailableAvatars().size(), 13u);
    EXPECT_EQ(Profile::avatars.GetAvailableAvatars().back(), "a13");

    // Without permission to stop, the finished event stays active, though it is no longer in its
    // active phase and its chests are refused.
    EXPECT_FALSE(AvatarsManager::CheckEvent(false));
    EXPECT_TRUE(AvatarsManager::IsActive());
    EXPECT_EQ(CheckAfter(1h), "");
    // A second check within the same period must not start "b" in its place.
    EXPECT_EQ(CheckAfter(1h), "");
    AvatarsManager::AddKeys(1);
    EXPECT_TRUE(Profile::avatars.data->keys->empty());
}

TEST_F(AvatarRules, TheFirstChestEverOpensAnAvatarAndTakesItsPriceOnly)
{
    StartFirst();
    const auto& order = AvatarsChestLogic::ShuffledAvatars("a");
    AvatarsManager::SetKeys(9);
    AvatarsManager::SetDuplicates(4);
    EXPECT_FALSE(AvatarsManager::OpenKeyChest());
    EXPECT_FALSE(AvatarsManager::OpenDuplicateChest());

    AvatarsManager::AddKeys(3);
    // The 9 + 3 keys pay for a chest of 10 and leave 2. The first chest has fixed contents: 3
    // parts, which open the first avatar in the order, and 1 part of the next.
    EXPECT_THAT(AvatarsManager::OpenKeyChest().value(), ElementsAre(Pair(order[0], 3), Pair(order[1], 1)));
    EXPECT_EQ(AvatarsManager::GetKeysCount(), 2);
    EXPECT_THAT(Profile::avatars.GetAvailableAvatars(), ElementsAre(order[0]));
    EXPECT_EQ(Profile::avatars.GetCollectionPartsCount("a"), 4);
}

TEST_F(AvatarRules, ChestsDrawFromAWindowThatGrowsWithTheOpenedAvatars)
{
    StartFirst();
    const auto& order = AvatarsChestLogic::ShuffledAvatars("a");
    auto& parts = *Profile::avatars.data->parts;
    const auto drawn = [](bool isDuplicateChest, std::size_t picks) {
        std::set<std::string> avatars;
        std::set<int> counts;
        // 200 draws make it practically certain that each avatar in the window and both counts
        // turn up. Drawing credits nothing to the profile, so the window does not move in between.
        for (int draw = 0; draw < 200; ++draw) {
            const AvatarParts chest = AvatarsChestLogic::OpenChest(isDuplicateChest);
            EXPECT_EQ(chest.size(), picks);
            for (const auto& [avatar, count] : chest) {
                avatars.insert(avatar);
                counts.insert(count);
            }
        }
        EXPECT_THAT(counts, ElementsAre(1, 2));
        return avatars;
    };

    // A part in any collection means this is no longer the first chest ever, so the ordinary draw
    // applies.
    parts["b1"] = 1;
    EXPECT_THAT(drawn(false, 1), ElementsAre(order[0]));
    parts[order[0]] = 3;
    // The window is 1 avatar with none opened, 2 with one opened and 4 with two. A duplicate chest
    // leaves out the opened ones.
    EXPECT_THAT(drawn(false, 2), UnorderedElementsAre(order[0], order[1]));
    EXPECT_THAT(drawn(true, 1), ElementsAre(order[1]));
    parts[order[1]] = 3;
    EXPECT_THAT(drawn(false, 2), UnorderedElementsAre(order[0], order[1], order[2], order[3]));
    EXPECT_THAT(drawn(true, 1), UnorderedElementsAre(order[2], order[3]));
}

TEST_F(AvatarRules, PartsBeyondAnAvatarsNeedBecomeDuplicates)
{
    StartFirst();
    std::string sent;
    Stats::Add<AvatarPartEvent>(WholeRun(), [&](const AvatarPartEvent& event) {
        sent = fmt::format("{} launch {} progress {} counted {} duplicated {} current {} source {}", event.partName,
                           event.launch, event.progress, event.counted, event.duplicated, event.current, event.source);
    });
    Profile::avatars.AddParts("a", {{"a4", 2}}, false);
    // "a4" has 2 parts and needs 3, so of 2 more, one counts and one becomes a duplicate. "a5"
    // with 0 must add no entry and send no event, which would overwrite `sent`.
    Profile::avatars.AddParts("a", {{"a4", 2}, {"a5", 0}}, true);

    EXPECT_THAT(*Profile::avatars.data->parts, ElementsAre(Pair("a4", 3)));
    EXPECT_EQ(AvatarsManager::GetDuplicatesCount(), 1);
    EXPECT_EQ(sent, "a4 launch 1 progress 1 counted 1 duplicated 1 current 3 source 1");
}

TEST_F(AvatarRules, TheOrderOfAvatarsBelongsToTheInstallation)
{
    const auto orderFor = [this](const char* hash) {
        return EarlierRun([&] {
            Load();
            // The hash is set before the order is first asked for in this run, since the order
            // depends on it.
            Profile::stats.data->uniqueHash = hash;
            return fmt::format("{}", fmt::join(AvatarsChestLogic::ShuffledAvatars("a"), " "));
        });
    };
    const std::string first = orderFor("aB3dE6gH");
    EXPECT_EQ(orderFor("aB3dE6gH"), first);
    EXPECT_NE(orderFor("zY9xW8vU"), first);
}

TEST_F(AvatarRules, AnEventWhoseCollectionLeftTheConfigurationEnds)
{
    StartFirst();
    Cfg::avatars->collections->erase("a");
    // Even a check that may not stop a finished event ends one whose collection is gone, and
    // reports it as an error.
    EXPECT_FALSE(AvatarsManager::CheckEvent(false));
    EXPECT_FALSE(AvatarsManager::IsActive());
    ExpectError("no longer configured");
}

TEST_F(AvatarRules, AnEventThatIsTurnedOffEndsWithAWarning)
{
    StartFirst();
    // With no collections at all the event counts as turned off, which is logged as a warning and
    // leaves the error list empty.
    Cfg::avatars->collections = nullptr;
    EXPECT_FALSE(AvatarsManager::CheckEvent(false));
    EXPECT_FALSE(AvatarsManager::IsActive());
    EXPECT_TRUE(host.HasLogged("The avatar event ends: it is turned off"));
    EXPECT_THAT(host.TakeErrors(), testing::IsEmpty());
}

TEST_F(AvatarRules, ADocumentWithoutCollectionsTurnsTheEventOffWithAWarning)
{
    // The document is replaced before the start, because the configuration is read while the game
    // loads.
    OverrideDocument<AvatarsData>(host, "avatars", [](AvatarsData& settings) { settings.collections = nullptr; });
    game.StartWith({.level = 30, .debug = true}).Wait(1s);
    EXPECT_FALSE(AvatarsManager::IsActive());
    EXPECT_FALSE(game.Sees("avatarsBtn"));
    EXPECT_TRUE(host.HasLogged("The avatar event is off: its configuration has no collections"));
    // Debug mode is on, so a reported error would be on screen here; the warning must not be.
    EXPECT_FALSE(game.Sees("DebugLoggerItem"));
}

} // namespace
} // namespace zelkor
