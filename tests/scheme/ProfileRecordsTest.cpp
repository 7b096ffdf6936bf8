/*
 * Pins the saved JSON of the player's profile, record by record: the text of a new record, then a
 * text with changed values that must survive reading and writing. The game fixture supplies the
 * clock and the device facts from which some records take their defaults. Those defaults are set
 * when a record is constructed, so a test has to arrange the host before it makes one.
 */
#include <gmock/gmock.h>

#include "scheme/RecordForms.h"
#include "scheme/profile/AchievementsProgressData.h"
#include "scheme/profile/AdventureProgressData.h"
#include "scheme/profile/ClassicProgressData.h"
#include "scheme/profile/ProfileEventsData.h"
#include "scheme/profile/ProfileItemsData.h"
#include "scheme/profile/ProfilePaymentsData.h"
#include "scheme/profile/ProfileSettingsData.h"
#include "scheme/profile/ProfileStatsData.h"
#include "scheme/profile/ProfileTestsData.h"
#include "scheme/profile/TutorialData.h"
#include "scheme/profile/features/ProfileAvatarsData.h"
#include "scheme/profile/features/ProfilePiggyData.h"
#include "scheme/profile/features/ProfileStarfallData.h"
#include "scheme/profile/features/ProfileWheelData.h"
#include "scheme/profile/features/PuzzleProgressData.h"
#include "support/GameTest.h"

namespace zelkor {

using ProfileRecords = GameTest;

TEST_F(ProfileRecords, ProgressHasItsSavedForms)
{
    // The nested level is written by the serializer itself, so these expectations follow the form
    // of LevelData and need no edit when that form changes.
    const std::string level = JsonUtils::GetJsonString(LevelData{.version = 2});
    ExpectForms<ClassicProgressData>(
        R"({"maxScore":0,"recordHitedTimes":0,"triesCount":0,"cachedLevel":null,"currentLevelOpenCount":0})",
        R"({"maxScore":1,"recordHitedTimes":2,"triesCount":3,"cachedLevel":)" + level +
            R"(,"currentLevelOpenCount":4})");
    // The current level starts at 1 while the counters around it start at 0, so a zeroed record
    // would not match.
    ExpectForms<AdventureProgressData>(
        R"({"totalCompletedLevels":0,"currentLevel":1,"cachedLevel":null,"triesCount":0,"currentLevelFails":0,
            "currentLevelOpenCount":0,"winStreak":0,"winStreakAfterRevive":0})",
        R"({"totalCompletedLevels":6,"currentLevel":7,"cachedLevel":)" + level + R"(,"triesCount":1,
            "currentLevelFails":2,"currentLevelOpenCount":3,"winStreak":4,"winStreakAfterRevive":5})");
    // A time never set is written without a zone mark, while a set one ends in "Z". Both spellings
    // are part of the saved form.
    ExpectForms<PuzzleProgressData>(
        R"({"completedPuzzles":[],"playedPuzzles":[],"currentPuzzle":null,"startTime":"0001-01-01T00:00:00",
            "currentLevel":0,"freezed":false,"freezeLevel":0})",
        R"({"completedPuzzles":["a"],"playedPuzzles":["b"],"currentPuzzle":"c","startTime":"2024-03-02T12:00:00Z",
            "currentLevel":1,"freezed":true,"freezeLevel":2})");
    ExpectForms<AchievementsProgressData>(R"({"progresses":[]})",
                                          R"({"progresses":[{"name":"useRotator","value":1}]})");
    ExpectReadsAs<AchievementProgressData>("{}", R"({"name":null,"value":0})");
    ExpectForms<TutorialData>(R"({"aborted":false,"completed":false,"step":0,"sideTips":0})",
                              R"({"aborted":true,"completed":true,"step":2,"sideTips":1})");
}

TEST_F(ProfileRecords, SettingsHaveTheirSavedForm)
{
    // A new record draws a random playerId, which no fixed text could match, so ExpectForms does
    // not fit here. An explicit null replaces the drawn id and leaves the other members at their
    // defaults.
    ExpectReadsAs<ProfileSettingsData>(R"({"playerId":null})", R"({"sound":true,"music":true,"haptics":true,
        "country":null,"language":null,"debug":false,"adsDisabled":false,"adsPromoStarted":"0001-01-01T00:00:00",
        "notificationsRequested":false,"pushToken":null,"nickname":"Player","avatar":"default","logEnabled":false,
        "playerId":null,"instantReward":false})");

    // A fraction of a second is written with seven digits, though whole seconds elsewhere carry no
    // fraction at all. The Cyrillic nickname must be written as it is, not as escapes.
    const std::string allSet = R"({"sound":false,"music":false,"haptics":false,"country":"de","language":"ru",
        "debug":true,"adsDisabled":true,"adsPromoStarted":"2024-03-02T12:00:00.5000000Z","notificationsRequested":true,
        "pushToken":"t","nickname":"Аня","avatar":"cat","logEnabled":true,"playerId":"p","instantReward":true})";
    ExpectReadsAs<ProfileSettingsData>(allSet, allSet);
}

TEST_F(ProfileRecords, SettingsWithoutAPlayerIdGetAFreshOne)
{
    // The lambda returns the id by value, so the string outlives the temporary record it is taken
    // from. Reading an empty object leaves the id drawn at construction in place.
    const auto newId = [] { return *JsonUtils::FromJsonString<ProfileSettingsData>("{}")->playerId; };
    // The whole id must match: lower-case hex digits in groups of 8, 4, 4, 4 and 12. Groups and
    // counted repeats need a full regex engine beneath GoogleTest, as its simple built-in one has
    // neither.
    EXPECT_THAT(newId(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(newId(), newId());
}

TEST_F(ProfileRecords, InstallsAndPurchasesAreStampedWhenMade)
{
    // The clock and the version are set before the first record is made, because the stamps are
    // taken from them at construction. The values in a text that is read then replace those
    // stamps.
    host.clock.now = DateTime::FromCivil({2025, 6, 7, 8, 9, 10});
    host.device.facts.appVersion = "2.5";
    ExpectForms<ProfileStatsData>(
        R"({"installTime":"2025-06-07T08:09:10Z","installVersion":"2.5","sessionId":0,"uniqueHash":null,
            "shownBoostersTip":false,"shownLightningTip":false,"shownWarehouseTip":false})",
        R"({"installTime":"2024-03-02T12:00:00Z","installVersion":"1.0","sessionId":3,"uniqueHash":"aB3dE6gH",
            "shownBoostersTip":true,"shownLightningTip":true,"shownWarehouseTip":true})");
    ExpectForms<ProfilePaymentsData>(R"({"purchases":[]})",
                                     R"({"purchases":[{"packId":"p","time":"2024-03-02T12:00:00Z"}]})");
    // A purchase read without a time keeps the stamp of the moment it was read, not the unset time
    // of year 1.
    ExpectReadsAs<PurchaseHistoryData>("{}", R"({"packId":null,"time":"2025-06-07T08:09:10Z"})");
}

TEST_F(ProfileRecords, FeaturesHaveTheirSavedForms)
{
    // The room starts at -1, so a new record differs from one that was given room 0.
    ExpectForms<ProfileTestsData>(R"({"room":-1,"activeTests":{},"completedTests":[],"testsData":{}})",
                                  R"({"room":2,"activeTests":{"a":1},"completedTests":["b"],
                                      "testsData":{"a":{"startTime":"2024-03-02T12:00:00Z"}}})");
    // The span is saved as text with its units from days down to seconds, and an empty span is
    // "0s" rather than an empty text or a number.
    ExpectForms<ProfileEventsData>(R"({"clockSpan":"0s","started":[],"periods":[]})",
                                   R"({"clockSpan":"1d2h3m4s","started":["a"],
                                       "periods":[{"id":"b","startTime":"2024-03-02T12:00:00Z","duration":5,"index":6}]})");
    // Both indexes start at -1, not 0, and the collections are objects keyed by name, written as
    // {} when empty and not as null.
    ExpectForms<ProfileAvatarsData>(
        R"({"duplicates":{},"keys":{},"parts":{},"startCount":{},"started":"0001-01-01T00:00:00",
            "activeCollection":null,"lastActiveIndex":-1,"lastCycleIndex":-1})",
        R"({"duplicates":{"sea":1},"keys":{"sea":2},"parts":{"sea7":3},"startCount":{"sea":4},
            "started":"2024-03-02T12:00:00Z","activeCollection":"","lastActiveIndex":5,"lastCycleIndex":6})");
    ExpectForms<ProfileStarfallData>(
        R"({"started":"0001-01-01T00:00:00","prizesType":null,"startCount":0,"stars":0,"viewedStars":0,
            "receivedPrizes":0})",
        R"({"started":"2024-03-02T12:00:00Z","prizesType":"a","startCount":1,"stars":2,"viewedStars":3,
            "receivedPrizes":4})");
    ExpectForms<ProfileWheelData>(
        R"({"seriesDate":"0001-01-01T00:00:00","spinCount":0,"shownDate":"0001-01-01T00:00:00","slotsLevels":[],
            "totalSpins":0,"totalAdSpins":0})",
        R"({"seriesDate":"2024-03-02T12:00:00Z","spinCount":1,"shownDate":"2024-03-01T09:00:00Z","slotsLevels":[0,2],
            "totalSpins":3,"totalAdSpins":4})");
    ExpectForms<ProfilePiggyData>(R"({"boughtCounter":0,"startLevel":0,"startBucks":0,"lastShowAt":-2})",
                                  R"({"boughtCounter":1,"startLevel":2,"startBucks":3,"lastShowAt":4})");
    // "lifes" comes before "bucks" in the text and has to stay there, so the storage keeps the
    // order in which items were added.
    ExpectForms<ProfileItemsData>(R"({"storage":{}})", R"({"storage":{"lifes":1,"bucks":2}})");
}

} // namespace zelkor
