/*
 * Checks that the shipped configuration, shapes, levels and statistics scheme agree with one
 * another and with the names and records that the code uses. The fixture fills Cfg before each
 * test, and its static helpers reduce documents to plain values, such as sets of cells or lists of
 * thresholds, that are easy to compare. Ad variants, level packs, the scheme and the ad settings
 * are loaded by path inside the tests that need them. FieldList serves both sides of the
 * statistics check: a record fills one list, and the scheme's entries are noted in another.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/Flags.h"
#include "app/config/DocumentChecks.h"
#include "core/calendar/Calendar.h"
#include "scheme/config/AdMediationSettingsData.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/BlocksConfigData.h"
#include "scheme/config/CalendarData.h"
#include "scheme/config/DynamicTestsData.h"
#include "scheme/config/EventsConfigData.h"
#include "scheme/config/FlagsConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/StatsSchemeData.h"
#include "scheme/config/features/AchievementsData.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/PiggyData.h"
#include "scheme/config/features/PuzzlesData.h"
#include "scheme/config/features/StarfallData.h"
#include "scheme/config/features/WheelData.h"
#include "scheme/level/BlocksData.h"
#include "scheme/level/LevelGoalMultiplierData.h"
#include "scheme/level/LevelPackData.h"
#include "scheme/level/LevelReplacementData.h"
#include "scheme/level/LevelRules.h"
#include "services/ads/AdMediation.h"
#include "services/stats/IStatReceiver.h"
#include "services/stats/records/AdRecords.h"
#include "services/stats/records/LevelRecords.h"
#include "services/stats/records/SessionRecords.h"
#include "services/stats/records/TestRecords.h"
#include "support/GameData.h"
#include "support/GameTest.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

using testing::AnyOf;
using testing::Contains;

/// A record's fields as the statistics scheme would describe them: "level_name string".
class FieldList final : public IStatReceiver {
public:
    void Add(std::string_view name, bool) override { Note(name, "bool"); }
    void Add(std::string_view name, int) override { Note(name, "int"); }
    // The scheme has no types of their own for 64-bit integers, floats and doubles: it must
    // describe them as strings. A new overload here needs the type name that the scheme uses for
    // it.
    void Add(std::string_view name, std::int64_t) override { Note(name, "string"); }
    void Add(std::string_view name, float) override { Note(name, "string"); }
    void Add(std::string_view name, double) override { Note(name, "string"); }
    void Add(std::string_view name, DateTime) override { Note(name, "timestamp"); }
    void Add(std::string_view name, const std::string&) override { Note(name, "string"); }

    // Public because the statistics test also calls it with names and types taken from the scheme.
    // Both lists then hold strings of one form and can be compared directly.
    void Note(std::string_view name, std::string_view type) { fields.push_back(fmt::format("{} {}", name, type)); }

    std::vector<std::string> fields;
};

class ShippedDataTest : public GameTest {
protected:
    ShippedDataTest() { LoadGameData(); }

    // The full list of items that a shipped document may give. A new item has to be added here
    // before a pack, event, wheel slot or prize can name it.
    static void ExpectKnownItem(const std::string& id)
    {
        EXPECT_THAT(id, AnyOf("bucks", "lifes", "lightning", "rotator", "warehouse"));
    }

    static void ExpectKnownItems(const NullableMap<int>& items)
    {
        for (const auto& [id, count] : *items) {
            ExpectKnownItem(id);
            // An item that isn't given has to be left out of the map, since a count of 0 fails
            // like a negative one.
            EXPECT_GT(count, 0) << id;
        }
    }

    static void ExpectAscending(const std::vector<int>& values)
    {
        // Looks for a neighbour that is not greater than the one before it, so repeated values
        // fail too: 0, 5, 9 passes and 0, 5, 5 does not. An empty list and a single value pass.
        EXPECT_EQ(std::ranges::adjacent_find(values, std::greater_equal()), values.end())
            << testing::PrintToString(values);
    }

    /// A shape's filled cells by column and row, as a set, however its box is drawn.
    static std::set<std::pair<int, int>> Cells(const BlocksData& shape)
    {
        std::set<std::pair<int, int>> cells;
        for (const CellPositionData& cell : shape.cells)
            cells.emplace(cell.col, cell.row);
        return cells;
    }

    // With rows counted downwards, the top row becomes the last column. In a shape 3 high, the
    // cell at column 0, row 0 moves to column 2, row 0, and the one at column 1, row 2 moves to
    // column 0, row 1. Only the cells of the result are filled in, not its width or height, so
    // compare it through Cells.
    static BlocksData TurnedClockwise(const BlocksData& shape)
    {
        BlocksData turned;
        for (const CellPositionData& cell : shape.cells)
            turned.cells.push_back({shape.height - 1 - cell.row, cell.col});
        return turned;
    }

    static BlocksData Square(int side)
    {
        BlocksData square;
        for (int row = 0; row < side; ++row) {
            for (int col = 0; col < side; ++col)
                square.cells.push_back({col, row});
        }
        return square;
    }

    // Pulls one int member out of a list of records, so that ExpectAscending can serve emitters
    // and prizes alike.
    template <class Record>
    static std::vector<int> Each(const std::vector<Record>& records, int Record::*member)
    {
        std::vector<int> values;
        for (const Record& record : records)
            values.push_back(record.*member);
        return values;
    }
};

TEST_F(ShippedDataTest, EveryDocumentHasWhatTheGameReads)
{
    // The fold over the comma operator calls CheckDocument once for each argument, so documents of
    // different types fit in one call.
    const auto check = [](const auto&... documents) { (CheckDocument(*documents), ...); };
    check(Cfg::main, Cfg::achievements, Cfg::bank, Cfg::events, Cfg::calendar, Cfg::avatars, Cfg::puzzles, Cfg::wheel,
          Cfg::starfall, Cfg::replacements, Cfg::ads, Cfg::piggy, Cfg::abDynamic, Cfg::goalMultipliers);
    check(JsonUtils::LoadResource<LevelGoalMultiplierData>("Configs/goalMultipliers_22_250"));
    for (const std::string variant : {"ads_inter_13", "ads_timer_30", "ads_timer_0"})
        check(JsonUtils::LoadResource<AdsConfigData>("Configs/" + variant));
    // Lower goals on the levels 22 to 250, which the ranges count from 0.
    const auto lowGoals = *JsonUtils::LoadResource<LevelGoalMultiplierData>("Configs/goalMultipliers_22_250")->ranges;
    // An ASSERT, because the lines below read the first range and must not run on an empty list.
    ASSERT_EQ(lowGoals.size(), 1u);
    EXPECT_EQ(std::pair(lowGoals[0].first, lowGoals[0].last), std::pair(21, 249));
    EXPECT_TRUE(lowGoals[0].multiplier > 0 && lowGoals[0].multiplier < 1);
    const std::vector<std::string> knownFlags = Flags::data().GetAvailableFlags();
    // The game may know more flags than these three. The loop below checks the other direction:
    // the shipped list may name no flag that the game lacks.
    EXPECT_THAT(knownFlags, testing::IsSupersetOf({"afStatsDisabled", "fbStatsDisabled", "dynamicComplexity"}));
    for (const std::string& flag : *Cfg::flags->list)
        EXPECT_THAT(knownFlags, Contains(flag));
}

TEST_F(ShippedDataTest, EachAdVariantChangesOnlyWhatItsTestTries)
{
    using Interstitial = AdsConfigData::IterstitalConfigData;
    // Applies the one intended change to the base document and compares the result with the
    // variant as JSON. A setting changed in the base file but forgotten in a variant therefore
    // fails here, as does a second difference in the variant.
    const auto expectVariant = [](const std::string& name, const std::function<void(Interstitial&)>& change) {
        AdsConfigData expected = *JsonUtils::LoadResource<AdsConfigData>("Configs/ads");
        const AdsConfigData variant = *JsonUtils::LoadResource<AdsConfigData>("Configs/" + name);
        change(*expected.interstitial);
        // The version may differ between the two files, so it is taken from the variant and drops
        // out of the comparison.
        expected.version = variant.version;
        EXPECT_EQ(JsonUtils::GetJsonString(variant), JsonUtils::GetJsonString(expected)) << name;
    };
    expectVariant("ads_inter_13", [](Interstitial& interstitial) { interstitial.minLevel = 13; });
    expectVariant("ads_timer_30", [](Interstitial& interstitial) { interstitial.pauseDelay = 30; });
    expectVariant("ads_timer_0", [](Interstitial& interstitial) { interstitial.pauseDelay = 0; });
}

TEST_F(ShippedDataTest, StepsAndThresholdsAscend)
{
    for (const auto& list : {Cfg::main->adventureEmitters, Cfg::main->reviveEmitters, Cfg::main->classicEmitters})
        ExpectAscending(Each(*list, &EmitterSettingsData::value));
    for (const auto& rule : *Cfg::main->dynamicComplexity->rules)
        ExpectAscending(Each(*rule.emitters, &EmitterSettingsData::value));
    for (const auto& achievement : *Cfg::achievements->list)
        ExpectAscending(*achievement.steps);
    for (const auto& [name, prizes] : *Cfg::starfall->prizes)
        ExpectAscending(Each(prizes, &StarfallPrizeData::stars));
}

TEST_F(ShippedDataTest, PacksAndPrizesNameOnlyWhatExists)
{
    // Ids are gathered from the events first, because the packs below refer to events and periods
    // by id.
    std::vector<std::string> events;
    std::vector<std::string> periods;
    for (const EventConfigData& event : *Cfg::events->list) {
        ExpectKnownItems(event.items);
        events.push_back(*event.id);
        for (const PeriodConfigData& period : *event.periods)
            periods.push_back(*period.id);
    }
    EXPECT_THAT(events, testing::IsSupersetOf({"openWallet", "showStarterBundle"}));
    EXPECT_THAT(periods, Contains("starterBundle"));

    for (const BankPackData& pack : *Cfg::bank->packs) {
        SCOPED_TRACE(*pack.id);
        EXPECT_TRUE(pack.IsExist());
        // Compares addresses, not contents: the lookup must lead back to this very entry. It gives
        // one answer for an id, so if two packs shared an id, at least one of them would fail.
        EXPECT_EQ(Cfg::bank->GetPackData(*pack.id), &pack);
        ExpectKnownItems(pack.items);
        const PackRequirementsData& needs = *pack.requirements;
        // Both requirements are optional. One that is absent passes, and one that is present must
        // be among the ids gathered above.
        EXPECT_TRUE(!needs.openEvent || std::ranges::count(events, *needs.openEvent));
        EXPECT_TRUE(!needs.period || std::ranges::count(periods, *needs.period));
        for (const std::string& other : needs.notBought.OrEmpty())
            EXPECT_TRUE(Cfg::bank->GetPackData(other)) << other;
    }
    EXPECT_THAT(*Cfg::bank->GetPackData("piggy")->actions, Contains("buyPiggy"));
    for (const char* id : {"removeAds", "removeAdsPromo"})
        EXPECT_THAT(*Cfg::bank->GetPackData(id)->actions, Contains("removeAds"));

    ExpectKnownItems(Cfg::bank->watchAd->items);
    for (const WheelSlotData& slot : *Cfg::wheel->slots) {
        if (slot.IsItem())
            ExpectKnownItem(*slot.give);
    }
    // Only the first list of prizes is looked at here, while the test of ascending steps goes
    // through all of them.
    for (const StarfallPrizeData& prize : Cfg::starfall->prizes->front().second)
        ExpectKnownItem(prize.GetPrize().first);
}

TEST_F(ShippedDataTest, FeaturesOpenOneAtATimeOverTheFirstFortyLevels)
{
    // Groups features by the level that opens them, so two on one level show up as a list of two.
    // Events with a level of 1 or below are left out, since they are open from the start.
    std::map<int, std::vector<std::string>> openings;
    for (const EventConfigData& event : *Cfg::events->list) {
        if (const int level = event.requirements->level; level > 1)
            openings[level].push_back(*event.id);
    }
    openings[Cfg::ads->removeAdLevel].push_back("removeAds");
    openings[Cfg::ads->adsPromo->minLevel].push_back("adsPromo");
    openings[Cfg::bank->watchAd->level].push_back("watchAd");
    openings[Cfg::main->rateUsLevel].push_back("rateUs");
    openings[Cfg::wheel->minLevel].push_back("wheel");
    openings[Cfg::avatars->minLevel].push_back("avatars");
    openings[Cfg::piggy->minLevel].push_back("piggy");
    openings[Cfg::starfall->minLevel].push_back("starfall");

    // Eight of the openings come from the settings above. As each level may have only one, 13
    // levels mean that exactly five events open after level 1. Adding or moving a feature changes
    // this count.
    EXPECT_EQ(openings.size(), 13u);
    for (const auto& [level, features] : openings)
        EXPECT_EQ(features.size(), 1u) << level << ": " << testing::PrintToString(features);
    EXPECT_LE(openings.rbegin()->first, 40);
}

TEST_F(ShippedDataTest, BothTimedEventsKeepComingBack)
{
    // Twenty years ahead, an event with a nearer end is long over, so what is still live must be
    // an event that recurs. The week that follows is sampled once a day.
    game.JumpClock(20 * 365 * 24h);
    std::map<std::string, int> liveDays;
    for (int day = 0; day < 7; ++day) {
        game.JumpClock(24h);
        Calendar::CheckEvents();
        // A live event adds 1 for the day. Avatars must be live on all seven days, while starfall
        // may pause as long as it comes up once.
        for (const char* type : {"avatars", "starfall"})
            liveDays[type] += !Calendar::GetActiveByType(type).IsNull();
    }
    EXPECT_EQ(liveDays["avatars"], 7);
    EXPECT_GT(liveDays["starfall"], 0);
    // A collection comes round again until it is finished.
    EXPECT_THAT(Cfg::avatars->cycleEvents.OrEmpty(), testing::IsSupersetOf(*Cfg::avatars->events));
    EXPECT_GT(Cfg::main->repeatStart, 0) << "without repeats, the events end with the adventure";
}

TEST_F(ShippedDataTest, ShapesAndLevelsAreWhole)
{
    for (const auto& [name, shape] : Cfg::blocks) {
        // Each shape names the one that it turns into, and only cells are compared, so a shape
        // that looks the same after a turn may name itself. The ASSERT below keeps an unknown name
        // from being read through a null pointer.
        const BlocksData* turned = Cfg::blocks.Find(shape.rotate);
        ASSERT_TRUE(turned) << name;
        EXPECT_EQ(Cells(*turned), Cells(TurnedClockwise(shape))) << name << " turns into " << shape.rotate;
    }
    // The tutorial's hints fill a gap of two by two with it.
    EXPECT_EQ(Cells(Cfg::blocks.at("s2")), Cells(Square(2)));
    EXPECT_GE(Cfg::blocks.size(), 30u);

    CheckLevel(*Cfg::classicLevel, Cfg::blocks);
    // Here first counts levels from 0. With 300 levels it takes 0, 100 and 200, which gives packs
    // 0, 1 and 2 that begin at levels 1, 101 and 201. The minimum shortens the last pack: with 250
    // levels, it would have to hold 50.
    for (int first = 0; first < Cfg::main->levelsCount; first += 100) {
        const auto pack = JsonUtils::LoadResource<LevelPackData>(fmt::format("Levels/adventure_{}", first / 100));
        CheckPack(*pack, first + 1, std::min(100, Cfg::main->levelsCount - first));
    }
}

TEST_F(ShippedDataTest, TheStatisticsSchemeDescribesExactlyTheRecordsThatAreSent)
{
    const StatsSchemeData scheme = *JsonUtils::LoadResource<StatsSchemeData>("Configs/statScheme");
    const auto expectDescribed = [&](const ZelkorStatEvent& record) {
        SCOPED_TRACE(record.GetName());
        const StatsSchemeEvent* event = scheme.events->Find(record.GetName());
        // Inside a lambda, ASSERT returns from the lambda only, so a record that the scheme lacks
        // doesn't stop the checks of the records after it.
        ASSERT_TRUE(event);
        FieldList described;
        // The default fields come first and the event's own after them. The lists are compared
        // element by element, so the scheme must keep the order in which Fill adds the fields, not
        // just their names and types.
        for (const auto& fields : {scheme.defaultFields, event->fields}) {
            for (const auto& [name, field] : *fields)
                described.Note(name, *field.type);
        }
        FieldList sent;
        record.Fill(sent);
        EXPECT_EQ(described.fields, sent.fields);
    };
    const auto expectOnly = [&](const auto&... records) {
        (expectDescribed(records), ...);
        // Each record sent has been looked up by name, so an equal count leaves no room for an
        // event in the scheme that none of them uses. A new record type has to be added to the
        // call below and to the scheme together.
        EXPECT_EQ(scheme.events->size(), sizeof...(records));
    };
    expectOnly(LevelOpenStatEvent(), LevelExitStatEvent(), ReviveWindowShowStatEvent(), ReviveUseStatEvent(),
               VisitStatEvent(), IdSessionIncreaseStatEvent(), ApplicationPauseStatEvent(true), AbTestStartStatEvent(),
               AbTestGoingStatEvent(), AdRevenueStatEvent());
}

TEST_F(ShippedDataTest, EachAdPlacementThatTheGameAsksForHasAUnitOfItsOwn)
{
    const auto settings = *JsonUtils::LoadResource<AdMediationSettingsData>(AdMediation::kSettingsPath);
    std::map<std::string, PlacementType> types;
    std::set<std::string> units;
    for (const AdPlacementData& placement : *settings.placements) {
        types[*placement.name] = placement.type;
        // The insertion reports whether the id is new, so two placements that share a unit fail at
        // the second one.
        EXPECT_TRUE(units.insert(placement.TryGetAdUnitId().value()).second) << *placement.name;
        if (placement.name == UI::BottomBanner) {
            EXPECT_EQ(placement.position, PlacementPosition::BottomCenter);
        }
    }
    // Comparing whole maps also rejects a placement beyond these three and one whose type has
    // changed.
    EXPECT_EQ(types, (decltype(types){{UI::BottomBanner, PlacementType::Banner},
                                      {UI::Interstitial, PlacementType::Interstitial},
                                      {UI::Rewarded, PlacementType::Rewarded}}));
    EXPECT_TRUE(settings.sdkKey.IsNullOrEmpty()) << "No key is committed";
}

} // namespace
} // namespace zelkor
