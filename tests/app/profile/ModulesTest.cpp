/*
 * Exercises the smaller profile modules against a loaded set of game data: settings, items,
 * achievements, the classic mode and configured events. The fixture writes stat events and change
 * notices into one list in order of arrival, so a test can check what was announced, how often and
 * in what sequence. Time passes only where a test jumps the clock, which makes the edges of a
 * period exact to the second. The last test uses a plain fixture and an earlier run to see what
 * the calendar keeps across a restart.
 */
#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/profile/AchievementsProgress.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfileSettings.h"
#include "core/calendar/Calendar.h"
#include "core/stats/Stats.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/CalendarData.h"
#include "scheme/config/EventsConfigData.h"
#include "scheme/config/features/AchievementsData.h"
#include "services/stats/events/ProfileBusEvents.h"
#include "support/GameData.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ModulesTest : public GameTest {
protected:
    ModulesTest()
    {
        LoadGameData();
        // Each stat event is noted by name, in the same list as the two notices below.
        Stats::Add({WholeRun(), [this](const StatEvent& event) { heard.emplace_back(event.GetName()); }});
        Profile::items.onChanged.Add({WholeRun(), [this] { heard.push_back("items"); }});
        Profile::settings.onAdsChanged.Add({WholeRun(), [this] { heard.push_back("ads"); }});
    }

    // Empties the list as it returns it, so the next check sees only what came after.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(ModulesTest, ALanguageThatIsNotOfferedIsReplacedByTheDevices)
{
    // An offered stored language wins over the device's. Otherwise the device decides: Portuguese
    // gives "br" for the country BR but English for "pt", Ukrainian and Belarusian give Russian,
    // and a language without a match gives English.
    const struct {
        const char *stored, *device, *country, *expected;
    } cases[] = {{"de", "fr", "", "de"}, {"pt", "fr", "", "fr"}, {"", "pt", "BR", "br"}, {"", "pt", "pt", "en"},
                 {"", "uk", "", "ru"},   {"", "be", "", "ru"},   {"", "sv", "", "en"}};
    for (const auto& [stored, device, country, expected] : cases) {
        Profile::settings.data->language = stored;
        Profile::settings.SetCountry(country);
        host.device.facts.language = device;
        EXPECT_EQ(Profile::settings.GetLanguage(), expected) << device;
        // The answer is written back to the saved settings, which is why each case sets the stored
        // language anew.
        EXPECT_EQ(Profile::settings.data->language, expected);
    }
}

TEST_F(ModulesTest, ThePromotionComesAndGoesUntilAdsAreRemoved)
{
    ProfileSettings& settings = Profile::settings;
    // The timeout counts from the start of a promotion, not from its end. It runs for 48 hours,
    // and the jumps of 2 and 5 days then add up to the 7 days after which it may start again.
    Cfg::ads->adsPromo = AdsConfigData::AdsPromoData{.minLevel = 2, .timeoutDays = 7, .durationHours = 48};
    EXPECT_FALSE(settings.CheckAndStartAdPromo());
    Profile::adventure.data->currentLevel = 2;
    EXPECT_TRUE(settings.CheckAndStartAdPromo());

    game.JumpClock(48h - 1s);
    EXPECT_TRUE(settings.IsAdsPromoActive());
    game.JumpClock(1s);
    EXPECT_FALSE(settings.IsAdsPromoActive());
    game.JumpClock(5 * 24h - 1s);
    EXPECT_FALSE(settings.CheckAndStartAdPromo());
    game.JumpClock(1s);
    EXPECT_TRUE(settings.CheckAndStartAdPromo());

    heard.clear();
    // An unknown action is passed over without stopping the rest, and removing ads a second time
    // announces nothing.
    Profile::PerformActions({"removeAds", "unknown", "removeAds"});
    EXPECT_THAT(heard, ElementsAre("ads"));
    // Thirty days are well past the timeout, so only the removal of ads can hold the promotion
    // back.
    game.JumpClock(30 * 24h);
    EXPECT_FALSE(settings.CheckAndStartAdPromo());
}

TEST_F(ModulesTest, ItemsAreGrantedSpentAndReported)
{
    ProfileItems& items = Profile::items;
    // A spend of 0 is refused, even though an empty stock would cover it.
    EXPECT_FALSE(items.ConsumeItem("bucks", 0));
    items.AccureItems(nullptr, "wheel", "earned");
    EXPECT_THAT(heard, IsEmpty());

    items.AccureItems({{"bucks", 50}, {"lifes", 2}}, "wheel", "earned");
    // Each kind of item has its own stat event, while the change notice comes once, after both.
    EXPECT_THAT(TakeHeard(), ElementsAre("accure_items", "accure_items", "items"));

    const BuyVirtualEvent purchase("buy_rotator", "boosters", 1, 40);
    // The first purchase takes 40 of the 50 bucks. The second finds 10, is refused and leaves no
    // trace in the list.
    EXPECT_TRUE(items.BuyVirtual(purchase));
    EXPECT_FALSE(items.BuyVirtual(purchase));
    EXPECT_THAT(heard, ElementsAre("items", "buy_virtual"));
    EXPECT_EQ(items.GetCount("bucks"), 10);

    // 10 plus INT_MAX would overflow an int, so the stock stops at INT_MAX.
    items.AddItem("bucks", INT_MAX);
    EXPECT_EQ(items.GetCount("bucks"), INT_MAX);
}

// A spoilt document can make a reward of any count, and the promise of it must neither wrap round, nor overflow, nor
// leave a debt.
TEST_F(ModulesTest, APromiseOfAnyCountIsSavedAsIfCreditedAndReleasedWhole)
{
    ProfileItems& items = Profile::items;
    items.AddItem("bucks", 100);
    // With 100 in stock, two promises of INT_MAX are saved as INT_MAX and two of INT_MIN as 0. Had
    // the stock itself been clamped, the releases could not bring back the 100.
    for (const int count : {INT_MIN, INT_MAX}) {
        items.Promise("bucks", count);
        items.Promise("bucks", count);
        EXPECT_THAT(items.GetJson(), HasSubstr(fmt::format(R"("bucks":{})", count < 0 ? 0 : INT_MAX)));
        items.ReleasePromise("bucks", count);
        items.ReleasePromise("bucks", count);
        EXPECT_THAT(items.GetJson(), HasSubstr(R"("bucks":100)")) << count;
    }
}

TEST_F(ModulesTest, AStarIsAnnouncedWhenACounterLandsOnAStep)
{
    Cfg::achievements->list = {{"useRotator", {1, 3, 4}}};
    std::vector<int> stars;
    Stats::Add<AchievementStarEvent>(
        {WholeRun(), [&](const AchievementStarEvent& event) { stars.push_back(event.stars); }});

    // The totals run 1, 2, 4, 5 against steps at 1, 3 and 4. So 1 announces one star, 4 jumps over
    // the second step and announces three at once, and 2 and 5 announce nothing.
    for (const int step : {1, 1, 2, 1})
        Profile::achievements.AddProgress("useRotator", step);
    // A counter that is not in the list is still kept, but has no stars. One that was never added
    // to yields null.
    Profile::achievements.AddProgress("undefined", 1);
    EXPECT_THAT(stars, ElementsAre(1, 3));
    EXPECT_EQ(Profile::achievements.GetProgress("undefined")->value, 1);
    EXPECT_FALSE(Profile::achievements.GetProgress("useLightning"));
}

TEST_F(ModulesTest, TheClassicRecordOnlyRises)
{
    ClassicProgress& classic = Profile::classic;
    classic.data->currentLevelOpenCount = 2;
    // The lower second score replaces the cached level but leaves the record at 1200.
    for (const int score : {1200, 900})
        classic.CacheLevel(LevelData{.goals = {{"score", score}}});
    EXPECT_EQ(classic.GetCurrentLevelData().goals->front().current, 900);

    classic.RecordHited();
    // Caching null drops the level and resets the open count, so only the record and its counter
    // remain in the saved text.
    classic.CacheLevel(nullptr);
    EXPECT_EQ(classic.GetJson(),
              JsonUtils::GetJsonString(ClassicProgressData{.maxScore = 1200, .recordHitedTimes = 1}));
    EXPECT_EQ(Profile::achievements.GetProgress("recordBeatCount")->value, 1);
    EXPECT_THAT(heard, testing::Contains("recordHited"));
}

TEST_F(ModulesTest, AConfiguredEventGrantsItsGoodsOnceAtItsLevel)
{
    ProfileEvents& events = Profile::events;
    Cfg::events->list = JsonUtils::FromJsonString<std::vector<EventConfigData>>(R"([
        {"id": "late", "requirements": {"level": 10}, "actions": ["removeAds"]},
        {"id": "gift", "items": {"bucks": 100}, "periods": [{"id": "sale", "duration": 86400}]}])");
    Profile::adventure.data->currentLevel = 9;
    EXPECT_EQ(events.GetPeriodEndTime("sale"), DateTime::UnixEpoch());
    EXPECT_THAT(events.CheckEvents(true), ElementsAre("gift"));
    // A started event is remembered, so asking again does not grant the goods twice.
    EXPECT_THAT(events.CheckEvents(true), IsEmpty());

    game.JumpClock(4h);
    EXPECT_TRUE(events.IsPeriodActive("sale"));
    // The span is added to the clock: 4 hours passed and 20 in the span make 86400 seconds, the
    // exact end, at which the period is no longer active.
    events.data->clockSpan.value = 20h;
    EXPECT_FALSE(events.IsPeriodActive("sale"));

    Profile::adventure.data->currentLevel = 10;
    EXPECT_THAT(events.CheckEvents(true), ElementsAre("late"));
    EXPECT_TRUE(Profile::settings.data->adsDisabled);
    // Still 100, since the check that started the late event did not repeat the gift.
    EXPECT_EQ(Profile::items.GetCount("bucks"), 100);
}

// The build's documents are not checked as they load, so a gift in one of them may hold any count.
TEST_F(ModulesTest, AGiftOfNegativeCountsEmptiesTheStockAtMost)
{
    ProfileItems& items = Profile::items;
    items.AddItems({{"lifes", 3}, {"bucks", 50}});
    Cfg::events->list = JsonUtils::FromJsonString<std::vector<EventConfigData>>(
        R"([{"id": "gift", "items": {"lifes": -100, "bucks": -100000}}])");
    EXPECT_THAT(Profile::events.CheckEvents(true), ElementsAre("gift"));
    EXPECT_EQ(items.GetCount("lifes"), 0);
    EXPECT_EQ(items.GetCount("bucks"), 0);
    items.SetCount("rotator", INT_MIN);
    EXPECT_EQ(items.GetCount("rotator"), 0);
    items.AddItem("bucks", 5);
    // Taking away -10 would otherwise add 10 to the stock.
    EXPECT_FALSE(items.ConsumeItem("bucks", -10)) << "a spend of less than nothing";
    EXPECT_EQ(items.GetCount("bucks"), 5);
}

using SavedCalendarTest = GameTest;

TEST_F(SavedCalendarTest, OccurrencesSurviveARestartUnlessTheyAreForceStopped)
{
    const DateTime installDay = host.clock.now.Date();
    // The first run has to flush, because the occurrences reach the second run through the save
    // alone.
    EarlierRun([] {
        LoadGameData();
        Profile::events.CheckEvents(true);
        Profile::Flush();
    });
    game.JumpClock(24h);
    OverrideDocument<CalendarData>(host, "calendar", [](auto& calendar) { calendar.forceStop = {"starfall"}; });
    LoadGameData();
    EXPECT_EQ(Calendar::GetActiveByType("avatars")->startTime, installDay);
    // The forced stop already holds before events are checked. The check then opens starfall
    // again, dated to the install day although a day has passed.
    EXPECT_FALSE(Profile::events.IsPeriodActive("starfall"));

    Profile::events.CheckEvents(true);
    EXPECT_EQ(Calendar::GetActiveByType("starfall")->startTime, installDay);
}

} // namespace
} // namespace zelkor
