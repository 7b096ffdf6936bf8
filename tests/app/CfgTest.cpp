/*
 * Checks which copy of a configuration document the game ends up with: the build's, a remote one
 * or a variant named by a test. Remote texts are put into the host's values, Cfg::Init reads and
 * checks them, and a refused one is reported while the build's copy serves in its place.
 * Cfg::Replace then swaps a single document by name. The second half does the same for flags,
 * where an asset, a loaded document and a stored debug copy replace one another.
 */
#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/Flags.h"
#include "app/config/DocumentChecks.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/DynamicTestsData.h"
#include "scheme/config/EventsConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/PuzzlesData.h"
#include "scheme/config/features/StarfallData.h"
#include "scheme/config/features/WheelData.h"
#include "scheme/level/LevelGoalMultiplierData.h"
#include "support/GameData.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using CfgTest = GameTest;

TEST_F(CfgTest, AVariantReplacesTheWholeDocumentWhateverItsVersion)
{
    // A number to recognise the remote copy by: while removeAdLevel reads 99, no variant has taken
    // its place.
    host.remoteConfig.values["ads"] = R"({"removeAdLevel": 99, "version": 7})";
    host.remoteConfig.values["moreTests"] = R"({"tests": [{}]})";
    Cfg::Init();

    // None of the calls from here to the first check may change anything or throw. Document names
    // are matched by case, so "Ads" is not "ads", and an empty or unknown variant name leaves the
    // document as it is.
    Cfg::Replace("Ads", "ads_inter_13");
    Cfg::Replace("ads", "");
    Cfg::Replace("ads", "no_such_document");
    // Names that a remote test gives, and that no document can have.
    Cfg::Replace("ads", "../Configs/ads_inter_13");
    // The explicit length keeps the zero byte in the name. Without it the string would end at that
    // byte and be a plain "ads".
    Cfg::Replace("ads", std::string("ads\0", 4));
    Cfg::Replace("abdynamic", "moreTests");
    EXPECT_EQ(Cfg::ads->removeAdLevel, 99);
    EXPECT_TRUE(Cfg::abDynamic->tests->empty());

    Cfg::Replace("ads", "ads_inter_13");
    EXPECT_EQ(Cfg::ads->interstitial->minLevel, 13);
    // The remote removeAdLevel is gone as well, so a variant is not merged into the document it
    // replaces.
    EXPECT_NE(Cfg::ads->removeAdLevel, 99);
}

TEST_F(CfgTest, ARemoteDocumentThatWouldBreakTheGameGivesWayToTheBuilds)
{
    // The bound is strict: a repeatStart equal to levelsCount is already refused.
    OverrideDocument<MainConfigData>(host, "main", [](auto& main) { main.repeatStart = main.levelsCount; });
    OverrideDocument<BankConfigData>(host, "bank", [](auto& bank) { bank.exchangePrice->erase("rotator"); });
    host.remoteConfig.values["wheel"] = R"({"version": 99, "slots": [{}]})";
    // The text breaks off before the value, so this one fails in parsing, before its content can
    // be checked.
    host.remoteConfig.values["ads"] = R"({"version": 99, "removeAdLevel": )";
    Cfg::Init();

    ExpectError("main is not used: it lacks a repeatStart below levelsCount");
    ExpectError("bank is not used: it lacks an exchangePrice for rotator");
    ExpectError("wheel is not used: it lacks a slot's prize");
    ExpectError("ads is not used");
    EXPECT_LT(Cfg::main->repeatStart, Cfg::main->levelsCount);
    EXPECT_TRUE(Cfg::bank->exchangePrice->contains("rotator"));
    EXPECT_FALSE(Cfg::wheel->slots.IsNullOrEmpty());
    EXPECT_NE(Cfg::ads->version, 99);
}

TEST_F(CfgTest, PuzzlesThatTheTabCannotGroupGiveWayToTheBuilds)
{
    // The puzzle has an id but no category, and one such entry is enough to refuse the whole
    // document.
    host.remoteConfig.values["puzzles2"] = R"({"version": 99, "list": [{"id": "lighthouse"}]})";
    Cfg::Init();
    ExpectError("puzzles2 is not used: it lacks a puzzle's id or category");
    const std::string builds = JsonUtils::GetJsonString(*Cfg::puzzles);
    // The served list had a single puzzle, so a longer one must be the build's.
    EXPECT_GT(Cfg::puzzles->list->size(), 1);

    // The events have ids, but they are no pictures.
    EXPECT_THROW(Cfg::Replace("puzzles2", "events"), Error);
    // Where Init reports a bad document and goes on, Replace throws; the document in use must come
    // through that untouched.
    EXPECT_EQ(JsonUtils::GetJsonString(*Cfg::puzzles), builds);

    // No pictures at all is an adventure without them.
    host.remoteConfig.values["puzzles2"] = R"({"version": 99, "list": []})";
    Cfg::Init();
    EXPECT_TRUE(Cfg::puzzles->list->empty());
}

/// Whether anything in the bank or the events would take goods from the player.
bool HasDebts()
{
    // Gathers every map of counts in the two documents by pointer, so that one search covers them
    // all. The pointers hold only as long as Cfg keeps these documents.
    std::vector<const NullableMap<int>*> counts = {&Cfg::bank->exchangePrice, &Cfg::bank->watchAd->items};
    for (const BankPackData& pack : *Cfg::bank->packs)
        counts.push_back(&pack.items);
    for (const EventConfigData& event : *Cfg::events->list)
        counts.push_back(&event.items);
    // A map that is null counts as empty, and so as free of debts.
    return std::ranges::any_of(counts, [](const NullableMap<int>* each) {
        return std::ranges::any_of(each->OrEmpty(), [](const auto& entry) { return entry.second < 0; });
    });
}

TEST_F(CfgTest, ARemoteDocumentThatWouldTakeGoodsGivesWayToTheBuilds)
{
    // Each case spoils one document in one place and gives the error it must lead to. A negative
    // price is a debt too, since the player would be given goods for an exchange.
    const struct {
        std::function<void(TestHost&)> spoil;
        const char* error;
    } cases[] = {
        {[](TestHost& host) {
             OverrideDocument<BankConfigData>(host, "bank",
                                              [](auto& bank) { (*bank.packs->front().items)["bucks"] = -5; });
         },
         "bank is not used: it lacks a count of at least 0 for bucks"},
        {[](TestHost& host) {
             OverrideDocument<BankConfigData>(host, "bank", [](auto& bank) {
                 bank.watchAd->items = {{"bucks", -100}};
             });
         },
         "bank is not used: it lacks a count of at least 0 for bucks"},
        {[](TestHost& host) {
             OverrideDocument<BankConfigData>(host, "bank", [](auto& bank) { (*bank.exchangePrice)["rotator"] = -50; });
         },
         "bank is not used: it lacks an exchangePrice of at least 0 for rotator"},
        {[](TestHost& host) {
             OverrideDocument<EventsConfigData>(host, "events", [](auto& events) {
                 // Both counts are negative, and the error names the one listed first.
                 events.list->push_back({.id = "gift", .items = {{"lifes", -100}, {"bucks", -100000}}});
             });
         },
         "events is not used: it lacks a count of at least 0 for lifes"},
    };
    for (const auto& [spoil, error] : cases) {
        // Without this the previous case's bank would still be served, and its error could be
        // taken for that of the events case.
        host.remoteConfig.values.clear();
        spoil(host);
        Cfg::Init();
        ExpectError(error);
        EXPECT_FALSE(HasDebts()) << error;
    }
}

TEST_F(CfgTest, GoalMultipliersOfNothingOrLessGiveWayToTheBuilds)
{
    // Negative zero equals zero in a comparison, so it must fail the same check for a multiplier
    // above 0.
    for (const float multiplier : {0.0f, -0.0f, -1.0f}) {
        OverrideDocument<LevelGoalMultiplierData>(host, "goalMultipliers", [&](auto& multipliers) {
            // Ranges count levels from 0 while the message counts them from 1: 21 to 249 is
            // reported as the levels 22 to 250. The first range is sound, so the error has to
            // point at the second.
            multipliers.ranges = {{0, 9, 1.5f}, {21, 249, multiplier}};
        });
        Cfg::Init();
        ExpectError("goalMultipliers is not used: it lacks a multiplier above 0 for the levels 22 to 250");
        EXPECT_NE(JsonUtils::GetJsonString(*Cfg::goalMultipliers), host.remoteConfig.values["goalMultipliers"]);
    }
}

TEST_F(CfgTest, ARemoteDocumentWithNamesOrSpinsBeyondWhatTheGameShowsGivesWayToTheBuilds)
{
    // One letter over the limit. Further down, substr(1) drops a letter and gives the longest name
    // that is still allowed.
    const std::string name(kLongestName + 1, 'n');
    host.remoteConfig.values["avatars"] =
        fmt::format(R"({{"version": 99, "collections": {{"{}": {{}}}}, "events": []}})", name);
    host.remoteConfig.values["starfall"] = fmt::format(R"({{"version": 99, "prizes": {{"{}": [{{}}]}}}})", name);
    Cfg::Init();
    ExpectError("avatars is not used: it lacks collection names of at most 64 letters");
    ExpectError("starfall is not used: it lacks prize set names of at most 64 letters");
    // Version 99 is the mark of the remote copies; any other number means that the build's
    // document is in use.
    for (const int version : {Cfg::avatars->version, Cfg::starfall->version})
        EXPECT_NE(version, 99);

    // The wheel cases below start without the two refused documents.
    host.remoteConfig.values.clear();

    // The console plays every spin over every slot a hundred thousand times.
    const auto wheel = [](int freeSpins, int adSpins, int slots) {
        std::string list = R"({"give": "rotator", "count": [1], "weight": [1]})";
        // The list already holds one slot, so counting from 1 makes exactly as many slots as were
        // asked for.
        for (int slot = 1; slot < slots; ++slot)
            list += R"(, {"give": "extra", "count": [12], "weight": [1]})";
        return fmt::format(R"({{"version": 99, "freeSpins": {}, "adSpins": {}, "slots": [{}]}})", freeSpins, adSpins,
                           list);
    };
    // The limits are tried one at a time: 7 ad spins against 6, then 13 slots against 12, each
    // with the other values in range. The larger numbers check that far greater excess gets the
    // same answer.
    for (const auto& [freeSpins, adSpins, slots, error] : {std::tuple{1'000'000, 5, 8, "spins from 0 to 6"},
                                                           {1, 7, 8, "spins from 0 to 6"},
                                                           {30, 30, 8, "spins from 0 to 6"},
                                                           {1, 5, 13, "at most 12 slots"},
                                                           {1, 5, 100, "at most 12 slots"}}) {
        host.remoteConfig.values["wheel"] = wheel(freeSpins, adSpins, slots);
        Cfg::Init();
        ExpectError(std::string("wheel is not used: it lacks ") + error);
        EXPECT_NE(Cfg::wheel->version, 99) << error;
    }

    // The longest names and the most spins and slots still serve.
    host.remoteConfig.values["starfall"] =
        fmt::format(R"({{"version": 99, "prizes": {{"{}": [{{}}]}}}})", name.substr(1));
    // All three values sit on their limits, which belong to the allowed range.
    host.remoteConfig.values["wheel"] = wheel(6, 6, 12);
    Cfg::Init();
    EXPECT_EQ(Cfg::starfall->version, 99);
    EXPECT_EQ(Cfg::wheel->version, 99);
}

// Works on a FlagsData of its own, built from an asset that the test writes.
class FlagsTest : public GameTest {
protected:
    /// An asset with A set and B not.
    FlagsData MakeFlags(bool isProtected)
    {
        const FlagsSettings settings{.flags = {{"A", true}, {"B", false}}, .protectFromChanges = isProtected};
        // The asset goes into the data folder, which then becomes the root of the resources, so
        // the file must be written before FlagsData is made.
        files::Replace(host.device.DataFolder() / "flags.json", JsonUtils::GetJsonString(settings));
        Resources::SetRoot(host.device.DataFolder());
        return FlagsData("flags");
    }

    static std::string On(const FlagsData& flags)
    {
        std::string names;
        // C is not in the asset, so it shows whether a flag can be set that the asset does not
        // know.
        for (const char* name : {"A", "B", "C"})
            names += flags.HasFlag(name) ? name : "";
        return names;
    }
};

TEST_F(FlagsTest, TheDocumentReplacesTheAssetAndTheDebugCopyReplacesBoth)
{
    FlagsData flags = MakeFlags(false);
    EXPECT_EQ(On(flags), "A");
    EXPECT_THAT(flags.GetAvailableFlags(), testing::ElementsAre("A", "B"));
    // The asset's A is dropped, the second B counts once, and "c" does not set C, for names are
    // matched by case.
    flags.Load({"B", "B", "c"});
    EXPECT_EQ(On(flags), "B");
    // One toggle clears B although it was listed twice, so loading a document must have dropped
    // the repeat.
    flags.Toggle("B");
    flags.Toggle("C");
    flags.SaveState();

    // A null document sets no flags; it does not bring back the asset's.
    flags.Load(nullptr);
    EXPECT_EQ(On(flags), "");
    flags.LoadDebugFlags();
    EXPECT_EQ(On(flags), "C");

    // With the stored copy gone, LoadDebugFlags leaves the loaded document in force.
    flags.ClearState();
    flags.Load({"B"});
    flags.LoadDebugFlags();
    EXPECT_EQ(On(flags), "B");
}

TEST_F(FlagsTest, OnlyTheDebugCopyChangesProtectedFlags)
{
    FlagsData flags = MakeFlags(true);
    flags.Load({"B"});
    // On protected flags, the load before this and both toggles have no effect, and the asset's A
    // stays.
    flags.Toggle("A");
    flags.Toggle("B");
    EXPECT_EQ(On(flags), "A");

    // The debug copy is stored in the preferences under the name that was given to FlagsData.
    Preferences::Get().SetString("flags", R"(["C"])");
    flags.LoadDebugFlags();
    EXPECT_EQ(On(flags), "C");
}

TEST_F(FlagsTest, ADebugCopyIsTakenAsItWasStored)
{
    FlagsData flags = MakeFlags(false);
    Preferences::Get().SetString("flags", R"(["C", "C", "a"])");
    flags.LoadDebugFlags();
    // Repeats in a debug copy are kept, and Remove takes out one entry at a time. C therefore
    // survives the first call and goes with the second.
    flags.Remove("C");
    EXPECT_EQ(On(flags), "C");
    flags.Remove("C");
    EXPECT_EQ(On(flags), "");
}

} // namespace
} // namespace zelkor
