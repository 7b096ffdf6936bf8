/*
 * Pins down the JSON form of the configuration records and the small lookups they offer.
 * ExpectForms is given a document with the defaults and one filled in, and ExpectReadsAs a text
 * and the form it must have once read; nested records are checked by reading "{}". The form tests
 * come first, by subject, and the later tests cover lookups by id, platform, position and prize.
 * Documents reach the game from outside, so a renamed key or a changed default alters what
 * existing documents mean.
 */
#include <gmock/gmock.h>

#include "scheme/RecordForms.h"
#include "scheme/config/ActiveABTestsConfigData.h"
#include "scheme/config/AdMediationSettingsData.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/BlocksConfigData.h"
#include "scheme/config/CalendarData.h"
#include "scheme/config/DynamicTestsData.h"
#include "scheme/config/EventsConfigData.h"
#include "scheme/config/FlagsConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/StatsConfigData.h"
#include "scheme/config/StatsSchemeData.h"
#include "scheme/config/features/AchievementsData.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/PiggyData.h"
#include "scheme/config/features/PuzzlesData.h"
#include "scheme/config/features/StarfallData.h"
#include "scheme/config/features/WheelData.h"
#include "support/GameTest.h"

namespace zelkor {

using ConfigRecords = GameTest;

TEST_F(ConfigRecords, BoardDocumentsHaveTheirForms)
{
    // Absent lists are not all alike: the score tables and emitters stay null, while
    // defaultAvatars and embedCovers become empty lists. Code that reads the first kind has to
    // check for null.
    ExpectForms<MainConfigData>(
        R"({"classicScoreTable":null,"adventureScoreTable":null,"dynamicComplexity":null,"adventureEmitters":null,
            "reviveEmitters":null,"timeEmitters":null,"classicEmitters":null,"coefs":null,"reviveTime":0,
            "levelsCount":1,"repeatStart":300,"rateUsLevel":5,"inviteLink":null,"defaultAvatars":[],"embedCovers":[],
            "version":0})",
        R"({"classicScoreTable":[10,30],"adventureScoreTable":[5],
            "dynamicComplexity":{"minLevel":9,"rules":[{"name":"help","win":2,"lose":3,"emitters":[]}]},
            "adventureEmitters":[{"value":50,"emitter":"easy2"}],"reviveEmitters":[{"value":1,"emitter":"revive"}],
            "timeEmitters":[],"classicEmitters":[{"value":900,"emitter":"hard"}],
            "coefs":{"hard":{"luck":1.5,"goodTurn":2,"noPlace":0.1,"onePlace":0.7,"perimiter":[2,0.5]}},
            "reviveTime":7.5,"levelsCount":400,"repeatStart":0,"rateUsLevel":6,"inviteLink":"link",
            "defaultAvatars":["cat"],"embedCovers":["fox"],"version":3})");
    // The section is null when the main document leaves it out, but present with minLevel 30 when
    // it is given as an empty object.
    ExpectReadsAs<DynamicComplexityData>("{}", R"({"minLevel":30,"rules":null})");
    ExpectReadsAs<DynamicComplexityRuleData>("{}", R"({"name":null,"win":0,"lose":0,"emitters":null})");
    ExpectReadsAs<EmitterSettingsData>("{}", R"({"value":0,"emitter":null})");
    ExpectReadsAs<EmitterCoefData>("{}", R"({"luck":0,"goodTurn":0,"noPlace":0,"onePlace":0,"perimiter":null})");
    ExpectForms<BlocksConfigData>(R"({"blocks":null})",
                                  R"({"blocks":{"l":{"rotate":"j","weight":{"revive":5},"cells":["x.","xx"]}}})");
    // Weight and cells are empty and not null, so a block without them can still be walked
    // through.
    ExpectReadsAs<BlockConfigData>("{}", R"({"rotate":null,"weight":{},"cells":[]})");
}

TEST_F(ConfigRecords, ServiceDocumentsHaveTheirForms)
{
    // The sections interstitial, reward and adsPromo exist with their defaults even if the
    // document does not name them. In the filled document each number differs from the others, so
    // two fields that were mixed up would show.
    ExpectForms<AdsConfigData>(
        R"({"removeAdLevel":7,"interstitial":{"minLevel":7,"leaveLevel":20,"leaveSeconds":60,"pauseDelay":60,
            "pauseLevel":12,"pauseSeconds":60},"reward":{"minReviveLevel":6},
            "adsPromo":{"minLevel":32,"timeoutDays":6,"durationHours":24},"removeAdTip":[],"version":0})",
        R"({"removeAdLevel":1,"interstitial":{"minLevel":2,"leaveLevel":3,"leaveSeconds":4,"pauseDelay":5,
            "pauseLevel":6,"pauseSeconds":7},"reward":{"minReviveLevel":8},
            "adsPromo":{"minLevel":9,"timeoutDays":10,"durationHours":11},"removeAdTip":[12],"version":13})");
    ExpectForms<AdMediationSettingsData>(
        R"({"sdkKey":null,"placements":[]})",
        R"({"sdkKey":"key","placements":[{"name":"rewarded","type":2,"position":8,"adUnitIds":{"android":"r"}}]})");
    ExpectReadsAs<AdPlacementData>("{}", R"({"name":null,"type":0,"position":0,"adUnitIds":{}})");
    // Type and position may be given by name but are kept as numbers: "Interstitial" becomes 1 and
    // "Centered" becomes 3.
    ExpectReadsAs<AdPlacementData>(R"({"type":"Interstitial","position":"Centered"})",
                                   R"({"name":null,"type":1,"position":3,"adUnitIds":{}})");
    // Statistics are on unless a document turns them off, while batching has to be asked for.
    ExpectForms<StatsConfigData>(
        R"({"enabled":true,"disabledTags":[],"url":null,"batch":false,"maxBatchSize":10,"flushInterval":10,
            "version":0})",
        R"({"enabled":false,"disabledTags":["t"],"url":"u","batch":true,"maxBatchSize":1,"flushInterval":2,
            "version":3})");
    // Both parts are null by default, and so are the tags and fields of an event, whereas a field
    // is required unless marked optional.
    ExpectForms<StatsSchemeData>(R"({"defaultFields":null,"events":null})",
                                 R"({"defaultFields":{"os":{"type":"text","accept":["a"],"optional":true}},
                                     "events":{"visit":{"tags":["t"],"fields":{}}}})");
    ExpectReadsAs<StatsSchemeEvent>("{}", R"({"tags":null,"fields":null})");
    ExpectReadsAs<StatsSchemeField>("{}", R"({"type":null,"accept":null,"optional":false})");
    ExpectForms<FlagsConfigData>(R"({"list":null,"version":0})", R"({"list":["a"],"version":1})");
}

TEST_F(ConfigRecords, TestDocumentsHaveTheirForms)
{
    ExpectForms<ActiveABTestsConfigData>(
        R"({"list":[],"forceStopped":[],"version":0})",
        R"({"list":[{"name":"a","rooms":"1,2","platforms":"ios","abGroup":1}],"forceStopped":["b"],"version":2})");
    // A test that names no rooms or platforms applies to "all", and its group is -1, not 0, as
    // long as none is given.
    ExpectReadsAs<ActiveABTestConfigData>("{}", R"({"name":"","rooms":"all","platforms":"all","abGroup":-1})");
    // An explicit null for stop is kept, although leaving stop out gives an empty list, as the
    // next check shows. Readers of the field meet both.
    ExpectForms<DynamicTestsData>(
        R"({"tests":[],"version":0})",
        R"({"tests":[{"id":"a","cfg":"ads","minVersion":2,"groups":[{"weight":3,"cfg":"ads2"}],
                                      "start":[{"rule":"NotActiveTest","id":"b","value":4}],"stop":null}],"version":5})");
    ExpectReadsAs<DynamicTestData>("{}", R"({"id":null,"cfg":null,"minVersion":1,"groups":[],"start":[],"stop":[]})");
    // Groups that leave out their weight get 50 each, so two such groups are equally likely to be
    // drawn if weights are taken as shares.
    ExpectReadsAs<TestGroupData>("{}", R"({"weight":50,"cfg":null})");
    ExpectReadsAs<TestRequirementData>("{}", R"({"rule":null,"id":null,"value":0})");
}

TEST_F(ConfigRecords, BankAndEventDocumentsHaveTheirForms)
{
    // A pack limits the level from both sides and can name events, periods and other packs,
    // whereas a free offer has one level to reach. The two requirement records are therefore
    // separate and use different keys.
    ExpectForms<BankConfigData>(
        R"({"packs":[],"free":[],"exchangePrice":{},"watchAd":{"level":30,"items":{}},"version":0})",
        R"({"packs":[{"id":"p","order":1,"requirements":{"minLevel":2,"maxLevel":3,"openEvent":"e","period":"t",
            "notBought":["q"]},"consumable":true,"store":{"android":"s"},"items":{"lifes":4,"bucks":5},
            "actions":["removeAds"]}],"free":[{"id":"f","requirements":{"level":6},"items":{"bucks":7},"actions":["a"]}],
            "exchangePrice":{"rotator":8},"watchAd":{"level":9,"items":{"bucks":10}},"version":11})");
    // Without requirements a pack is open from level 1 to 999999, and without a store entry its
    // store is empty.
    ExpectReadsAs<BankPackData>("{}", R"({"id":null,"order":0,"requirements":{"minLevel":1,"maxLevel":999999,
        "openEvent":null,"period":null,"notBought":null},"consumable":false,"store":{},"items":{},"actions":[]})");
    ExpectReadsAs<FreeOfferData>("{}", R"({"id":null,"requirements":{"level":1},"items":{},"actions":[]})");
    ExpectForms<EventsConfigData>(R"({"list":[],"version":0})",
                                  R"({"list":[{"id":"e","requirements":{"level":2},"items":{"bucks":3},"actions":["a"],
                                      "periods":[{"id":"p","duration":4}]}],"version":5})");
    // Events share the requirement form of the free offers and add their periods, empty by
    // default.
    ExpectReadsAs<EventConfigData>("{}",
                                   R"({"id":null,"requirements":{"level":1},"items":{},"actions":[],"periods":[]})");
    ExpectReadsAs<PeriodConfigData>("{}", R"({"id":null,"duration":0})");
    ExpectForms<CalendarData>(R"({"forceStop":[],"events":[],"version":0})",
                              R"({"forceStop":["a"],"events":[{"id":"b","type":"starfall","subtype":"c","period":null,
                                  "ranges":[]}],"version":1})");
}

TEST_F(ConfigRecords, FeatureDocumentsHaveTheirForms)
{
    ExpectForms<AchievementsData>(R"({"list":null,"version":0})",
                                  R"({"list":[{"name":"a","steps":[1,5]}],"version":2})");
    ExpectReadsAs<AchievementSettingsData>("{}", R"({"name":null,"steps":[]})");
    // A document without prizes reads as an empty set, not null. This is the state in which the
    // starfall reports that its configuration has no prizes.
    ExpectForms<StarfallData>(R"({"minLevel":30,"levelReserve":30,"starsOnLevel":[4,3,2],"prizes":{},"version":0})",
                              R"({"minLevel":1,"levelReserve":2,"starsOnLevel":[3],
            "prizes":{"z":[{"stars":4,"bucks":5,"lightning":6,"warehouse":7,"lifes":8,"rotator":9}],"a":[]},
            "version":10})");
    // The colour 4278255360 is above 2147483647, so the field has to hold more than a signed
    // 32-bit number.
    ExpectForms<AvatarsData>(
        R"({"pool":[1,2,4,5,7,8,9,10,11,12],"partsToOpen":3,"keysToOpen":10,"duplicatesToOpen":5,"minLevel":30,
            "keysOnLevel":[2,3],"levelReserve":30,"remoteFolder":null,"collections":null,"events":null,
            "cycleEvents":null,"version":0})",
        R"({"pool":[1],"partsToOpen":2,"keysToOpen":3,"duplicatesToOpen":4,"minLevel":5,"keysOnLevel":[6],
            "levelReserve":7,"remoteFolder":"f","collections":{"sea":{"color":4278255360}},"events":["sea"],
            "cycleEvents":["sky"],"version":8})");
    ExpectForms<PuzzlesData>(
        R"({"remoteFolder":null,"partRequirements":[],"smallRequirements":[],"list":[],"version":0})",
        R"({"remoteFolder":"f","partRequirements":[1],"smallRequirements":[2],
            "list":[{"jigsawCount":8,"id":"fox","category":"wild","name":{"en":"Fox"},"isSmall":true}],"version":3})");
    // The stored count of 3 is ignored: the number of parts follows from isSmall, 18 for a normal
    // picture and 8 for a small one, as in the filled document above.
    ExpectReadsAs<PuzzleItemData>(R"({"jigsawCount":3})",
                                  R"({"jigsawCount":18,"id":null,"category":null,"name":null,"isSmall":false})");
    ExpectForms<PuzzleCategoryItem>(
        R"({"id":null,"index":0,"startLevel":0,"endLevel":0,"items":null,"isActive":false,"isLocked":false})",
        R"({"id":"wild","index":1,"startLevel":2,"endLevel":3,"items":[{"data":null,"id":"fox","opened":4}],
            "isActive":true,"isLocked":true})");
    ExpectForms<PuzzleCategoryData>(R"({"name":null})", R"({"name":{"en":"Wild"}})");
    // The slots are null by default, so a wheel document without them has nothing to spin.
    ExpectForms<WheelData>(
        R"({"minLevel":18,"freeSpins":1,"adSpins":5,"extraFreeSpins":1,"infoUrl":null,"slots":null,"version":0})",
        R"({"minLevel":2,"freeSpins":3,"adSpins":4,"extraFreeSpins":5,"infoUrl":"u",
            "slots":[{"give":"bucks","count":[6],"weight":[7],"color":8}],"version":9})");
    ExpectReadsAs<WheelSlotData>("{}", R"({"give":null,"count":null,"weight":null,"color":0})");
    // By default the starting amount equals buyFromBucks, so a bank can be broken as soon as it is
    // found. It is full after ten levels, as 290 + 9 * 30 is 560 and the tenth passes 580.
    ExpectForms<PiggyData>(
        R"({"minLevel":24,"bucksPerLevel":30,"startBucks":290,"maxBucks":580,"buyFromBucks":290,"version":0})",
        R"({"minLevel":1,"bucksPerLevel":2,"startBucks":3,"maxBucks":4,"buyFromBucks":5,"version":6})");
}

TEST_F(ConfigRecords, AStarfallPrizeIsItsFirstPositiveCount)
{
    using testing::Pair;
    EXPECT_THAT((StarfallPrizeData{.bucks = 5, .lightning = 1}.GetPrize()), Pair("bucks", 5));
    // A negative count is passed over like zero, so the lightning is taken although bucks come
    // first.
    EXPECT_THAT((StarfallPrizeData{.bucks = -5, .lightning = 1, .warehouse = 2}.GetPrize()), Pair("lightning", 1));
    EXPECT_THAT((StarfallPrizeData{.warehouse = 2, .rotator = 1}.GetPrize()), Pair("warehouse", 2));
    // The order is bucks, lightning, warehouse, rotator, lifes. It differs from the order of the
    // keys in the document, where lifes stand before rotator.
    EXPECT_THAT((StarfallPrizeData{.lifes = 2, .rotator = 1}.GetPrize()), Pair("rotator", 1));
    EXPECT_THAT(StarfallPrizeData{.lifes = 2}.GetPrize(), Pair("lifes", 2));
    // The stars are the price and not a prize, so a record with nothing else yields an empty name
    // and 0.
    EXPECT_THAT(StarfallPrizeData{.stars = 9}.GetPrize(), Pair("", 0));
}

TEST_F(ConfigRecords, APackIsFoundByItsExactIdAndExistsOnlyOnItsPlatforms)
{
    host.device.facts.platform = "android";
    // The first pack has no id, two packs share the id "a", and the stores differ: a key with a
    // null value, none at all, another platform, and null for the whole store.
    auto bank = *JsonUtils::FromJsonString<BankConfigData>(R"({"packs":[{},{"id":"a","store":{"android":null}},
        {"id":"a"},{"id":"b","store":{"ios":"b"}},{"id":"c","store":null}]})");

    // The first of the two is returned as a pointer into the list itself, so it is valid as long
    // as the list is not changed. Capital letters matter.
    EXPECT_EQ(bank.GetPackData("a"), &bank.packs->at(1));
    EXPECT_EQ(bank.GetPackData("A"), nullptr);
    EXPECT_EQ(bank.GetPackData(""), nullptr);
    // The key for the platform is enough, even though its value is null. A store for another
    // platform or a null store means the pack does not exist here.
    EXPECT_TRUE(bank.packs->at(1).IsExist());
    EXPECT_FALSE(bank.packs->at(3).IsExist());
    EXPECT_FALSE(bank.packs->at(4).IsExist());

    bank.packs = nullptr;
    // A null list of packs is allowed and finds nothing.
    EXPECT_EQ(bank.GetPackData("a"), nullptr);
}

TEST_F(ConfigRecords, AnABTestIsFoundWhateverItsRoom)
{
    host.remoteConfig.values["room"] = "3";
    ActiveABTestsConfigData tests = {.list = {{.name = "a", .rooms = "7"}, {.name = "a"}}};

    EXPECT_EQ(ActiveABTestsConfigData::GetRemoteRoom(), "3");
    // The room is 3 and the first "a" is meant for room 7, yet it is the one found: the lookup
    // goes by name alone and takes the first match.
    EXPECT_EQ(tests.GetTest("a"), &tests.list->front());
    tests.list = nullptr;
    EXPECT_EQ(tests.GetTest("a"), nullptr);
}

TEST_F(ConfigRecords, OnlyPlacementsOfThisPlatformGiveAdUnits)
{
    host.device.facts.platform = "android";
    const auto settings = JsonUtils::FromJsonString<AdMediationSettingsData>(R"({"placements":[
        {"adUnitIds":{"android":"a"}},{"adUnitIds":{"ios":"b"}},{"adUnitIds":null},{"adUnitIds":{"android":"a"}}]})");
    // Entries for other platforms and those with null ids are skipped, order is kept, and a unit
    // named twice is listed twice.
    EXPECT_THAT(settings->GetAdUnits(), testing::ElementsAre("a", "a"));
}

TEST_F(ConfigRecords, ABannerWithoutAKnownPositionGoesToTheBottomCentre)
{
    // Positions 0 and 8 are the ends of the known range and stay as they are. 9 and -1 lie just
    // outside it and become 7.
    for (const auto& [stored, used] : {std::pair{0, 0}, {8, 8}, {9, 7}, {-1, 7}})
        EXPECT_EQ(AdPlacementData{.position = PlacementPosition(stored)}.GetBannerPosition(), PlacementPosition(used));
}

TEST_F(ConfigRecords, EverySlotButExtraIsAnItem)
{
    EXPECT_FALSE(WheelSlotData{.give = "extra"}.IsItem());
    // The comparison is exact, so "Extra" is taken for an item, and so is a slot whose give is
    // null.
    EXPECT_TRUE(WheelSlotData{.give = "Extra"}.IsItem());
    EXPECT_TRUE(WheelSlotData{}.IsItem());
}

} // namespace zelkor
