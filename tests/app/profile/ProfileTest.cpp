/*
 * Tests how the whole profile is saved, read back and rescued from damage. A helper plays an
 * earlier run that changes the fifteen modules and is killed after a pause, and returns the texts
 * the next launch should find. Tests then spoil records in the preferences, the file on disk or
 * its backup, load again and compare a fresh snapshot with those texts. The order of flushes
 * matters throughout, since each one turns the previous file into the backup. Many cases run
 * inside a run that ends by a kill, so that nothing is saved beyond what the test flushes itself.
 */
#include <gmock/gmock.h>

#include "app/Application.h"
#include "app/config/DocumentChecks.h"
#include "app/profile/AchievementsProgress.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfilePayments.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/ProfileStats.h"
#include "app/profile/ProfileTests.h"
#include "app/profile/features/ProfileAvatars.h"
#include "app/profile/features/ProfilePiggy.h"
#include "app/profile/features/ProfileStarfall.h"
#include "app/profile/features/ProfileWheel.h"
#include "app/profile/features/PuzzleProgress.h"
#include "app/profile/features/TutorialProgress.h"
#include "engine/io/Files.h"
#include "support/GameData.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

// Writing to the data directly does not tell the module that it changed, so without SetDirty the
// edit would miss the next save.
template <class Module, class Change>
void Edit(Module& module, Change change)
{
    change(*module.data);
    module.SetDirty();
}

/// By preference key.
using Texts = TextMap<std::string>;

class ProfileTest : public GameTest {
protected:
    // Follows the two steps of a start: the settings come first and the remaining modules after
    // them.
    static void Load()
    {
        Profile::LoadSettings();
        Profile::LoadLocal();
    }

    // Gives every module in Snapshot a change of its own, so that one which failed to save would
    // differ from the expected text. A new module belongs in both places, and in the count that
    // the restart test expects.
    static void ChangeEveryModule()
    {
        Edit(Profile::classic, [](auto& data) { data.maxScore = 1200; });
        Edit(Profile::puzzleDeprecated, [](auto& data) { data.freezeLevel = 3; });
        Edit(Profile::tutorial, [](auto& data) { data.step = 2; });
        Edit(Profile::events, [](auto& data) { data.started = {"gift"}; });
        Edit(Profile::stats, [](auto& data) { data.shownLightningTip = true; });
        Edit(Profile::avatars, [](auto& data) { (*data.keys)["reef"] = 4; });
        Edit(Profile::starfall, [](auto& data) { data.stars = 9; });
        Edit(Profile::wheel, [](auto& data) { data.totalSpins = 5; });
        Edit(Profile::piggy, [](auto& data) { data.startLevel = 30; });
        Edit(Profile::achievements, [](auto& data) { data.progresses->push_back({"useRotator", 2}); });
        Profile::adventure.CacheLevel(LevelData{.movesCount = 7});
        Profile::settings.SetNameAndAvatar("Жанна", "owl");
        Profile::payments.AddPurchase("bucks1");
        Profile::items.AddItem("bucks", 50);
        Profile::tests.SetRoom(4);
    }

    // Keys are the modules' names, which are also their preference keys, so the texts can be
    // compared with stored ones or damaged under the same key.
    static Texts Snapshot()
    {
        const ProfileModuleBase* const modules[] = {&Profile::classic,
                                                    &Profile::adventure,
                                                    &Profile::settings,
                                                    &Profile::tutorial,
                                                    &Profile::puzzleDeprecated,
                                                    &Profile::achievements,
                                                    &Profile::payments,
                                                    &Profile::events,
                                                    &Profile::items,
                                                    &Profile::tests,
                                                    &Profile::stats,
                                                    &Profile::avatars,
                                                    &Profile::wheel,
                                                    &Profile::piggy,
                                                    &Profile::starfall};
        Texts texts;
        for (const ProfileModuleBase* module : modules)
            texts[module->GetModuleName()] = module->GetJson();
        return texts;
    }

    /// A run that changes everything and is killed straight after a pause, before any deferred save. Returns what the
    /// next launch should find.
    Texts PlayAndPause()
    {
        // The earlier run hands back a string, so the map of texts crosses over as JSON.
        return *JsonUtils::FromJsonString<Texts>(EarlierRun([&] {
            // A kill skips the save of an orderly end, which leaves the pause as the last chance
            // to store the changes.
            EndByKill();
            Application::Launch();
            game.Frame();
            Load();
            game.Frame();
            ChangeEveryModule();
            game.Pause();
            // Raised after the pause, so it is not in the save. The next load counts a new session
            // by itself, and the expected texts have to include that.
            ++Profile::stats.data->sessionId;
            return JsonUtils::GetJsonString(Snapshot());
        }));
    }

    // Files come in no particular order, so callers must compare without regard to it.
    std::vector<std::string> KeptTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& file : std::filesystem::directory_iterator(host.device.DataFolder())) {
            if (file.path().filename().string().starts_with("damaged-"))
                texts.push_back(files::Read(file.path()).value());
        }
        return texts;
    }
};

TEST_F(ProfileTest, EveryModuleSurvivesARestart)
{
    const Texts saved = PlayAndPause();
    Load();
    // Two modules sharing a name would overwrite each other in the map and make it smaller than
    // fifteen.
    EXPECT_EQ(saved.size(), 15u);
    EXPECT_EQ(Snapshot(), saved);
    EXPECT_EQ(Profile::stats.data->sessionId, 2);
    EXPECT_EQ(Profile::stats.data->uniqueHash->size(), 8u);
}

TEST_F(ProfileTest, SavedTextsLongerThanTheGameWritesAreCutBetweenLettersOrDropped)
{
    const std::string flood(10'000'000, 'z');
    ProfileSettingsData settings;
    settings.nickname = "Алёна Цветаева " + flood;
    settings.avatar = "reef" + flood;
    JsonUtils::SavePref("settings", settings);
    JsonUtils::SavePref(
        "avatars", ProfileAvatarsData{.parts = {{"reef1", 2}, {"reef" + flood, 3}}, .activeCollection = "Ё" + flood});
    JsonUtils::SavePref("starfall", ProfileStarfallData{.prizesType = flood});
    Load();

    // The limit counts letters, not bytes: the fifteen of the name with its spaces leave room for
    // one z, although the Cyrillic ones take two bytes each in UTF-8.
    EXPECT_EQ(*Profile::settings.data->nickname, "Алёна Цветаева z");
    // An avatar may be two letters longer than kLongestName: the 4 of "reef" and kLongestName - 2
    // more. In the collection's name below, the two-byte Ё counts as one letter.
    EXPECT_EQ(*Profile::settings.data->avatar, "reef" + flood.substr(0, kLongestName - 2));
    EXPECT_EQ(*Profile::avatars.data->activeCollection, "Ё" + flood.substr(0, kLongestName - 1));
    // A part whose key is too long is dropped whole, not cut as the other texts are.
    EXPECT_EQ(Profile::avatars.data->parts->size(), 1u);
    EXPECT_EQ(Profile::avatars.GetPartCount("reef1"), 2);
    EXPECT_EQ(*Profile::starfall.data->prizesType, flood.substr(0, kLongestName));

    // Sixteen letters is exactly the limit, so this name has to come back unchanged.
    const std::string longest = "Алёна Цветаева Ж";
    Profile::settings.SetNameAndAvatar(longest, "default");
    Profile::settings.SaveLocal();
    Load();
    EXPECT_EQ(*Profile::settings.data->nickname, longest);
}

/// A text cut short, a number where the text belongs, and texts that hold no record, which the game never writes.
std::vector<std::function<void(const std::string& key, const std::string& text)>> Damages()
{
    // The cut removes the closing brackets, so the text no longer parses. The last two texts are
    // valid JSON, so a check that relied on parsing alone would let them through.
    return {[](const std::string& key, const std::string& text) {
                Preferences::Get().SetString(key, text.substr(0, text.size() - 2));
            },
            [](const std::string& key, const std::string&) { Preferences::Get().SetInt(key, -1); },
            [](const std::string& key, const std::string&) { Preferences::Get().SetString(key, "null"); },
            [](const std::string& key, const std::string&) { Preferences::Get().SetString(key, " { }"); }};
}

TEST_F(ProfileTest, ADamagedModuleWithNoBackupStartsAfreshAndIsKeptAsideWhileTheOthersAreUntouched)
{
    const Texts saved = PlayAndPause();
    for (const auto& damage : Damages()) {
        for (const auto& [damagedKey, goodText] : saved) {
            // The damage is never flushed and the run is killed, so each pass starts again from
            // the same good save.
            EarlierRun([&] {
                EndByKill();
                damage(damagedKey, goodText);
                // A number is not returned as a string, so the fallback gives the text under which
                // the -1 is expected to be kept.
                const std::string damaged = Preferences::Get().GetString(damagedKey).value_or("-1");
                Load();
                ExpectError("The saved " + damagedKey + " cannot be read, and starts afresh");
                EXPECT_THAT(KeptTexts(), testing::Contains(damaged));
                // Checks both directions at once: the damaged module must differ from its saved
                // text, and every other one must match it.
                for (const auto& [key, text] : Snapshot())
                    EXPECT_EQ(text == saved.at(key), key != damagedKey) << key << " with " << damagedKey << " damaged";
            });
        }
    }
}

TEST_F(ProfileTest, ADamagedModuleTakesTheBackupsCopyWhichTheBackupKeeps)
{
    const Texts saved = PlayAndPause();
    const auto backup = host.device.DataFolder() / "prefs.json.bak";
    for (const auto& damage : Damages()) {
        for (const std::string damagedKey : {"adventure", "storage", "settings"}) {
            EarlierRun([&] {
                EndByKill();
                // Flushed once more, so that the backup holds the good copy and only the file is damaged.
                damage(damagedKey, saved.at(damagedKey));
                Preferences::Get().Flush();
                // Drops what is held in memory, so that the load works from the damaged file and
                // the good backup on disk.
                host.ReopenPreferences();
                Load();
                ExpectError("The saved " + damagedKey + " cannot be read, and its backup is used");
                EXPECT_EQ(Snapshot(), saved);

                // An ordinary flush would turn the damaged file into the backup and lose the only
                // good copy there.
                Profile::Flush();
                EXPECT_EQ(host.FlushedString(damagedKey), saved.at(damagedKey));
                // With the main file gone, the read falls back on the backup and shows that it
                // still has the good text.
                std::filesystem::remove(host.device.DataFolder() / "prefs.json");
                EXPECT_EQ(host.FlushedString(damagedKey), saved.at(damagedKey)) << "not in " << backup;
                // Puts the main file back, so that the next pass starts with a good save.
                std::filesystem::copy_file(backup, host.device.DataFolder() / "prefs.json");
            });
        }
    }
}

// The settings are read long before the rest, and a start changes them, so a close within the first second flushes
// what was read of every other record, unchecked.
TEST_F(ProfileTest, ACloseBeforeTheProfileIsReadLeavesTheBackupsCopyOfADamagedRecord)
{
    const Texts saved = PlayAndPause();
    for (const auto& damage : Damages()) {
        for (const std::string damagedKey : {"adventure", "storage", "tutorial", "wheel", "avatars"}) {
            SCOPED_TRACE(damagedKey);
            EarlierRun([&] {
                EndByKill();
                // Flushed once more, so that the backup holds the good copy and only the file is damaged.
                damage(damagedKey, saved.at(damagedKey));
                Preferences::Get().Flush();
            });
            // Not ended by a kill, unlike the runs around it, so closing it flushes the records
            // that were read but never checked.
            EarlierRun([&] { game.BeginStart(); });
            EarlierRun([&] {
                EndByKill();
                Load();
                ExpectError("The saved " + damagedKey + " cannot be read, and its backup is used");
                EXPECT_EQ(Snapshot().at(damagedKey), saved.at(damagedKey));
                // The kill would discard the recovered record. Flushing it gives the next pass a
                // good file to turn into its backup.
                Profile::Flush();
            });
        }
    }
}

TEST_F(ProfileTest, AModuleDamagedInTheSaveAndInItsBackupKeepsBothTextsAside)
{
    const Texts saved = PlayAndPause();
    EarlierRun([&] {
        EndByKill();
        const std::string text = saved.at("adventure");
        // The cuts differ in length, so the two kept texts can be told apart.
        const std::string inBackup = text.substr(0, text.size() - 3), inFile = text.substr(0, text.size() - 5);
        // The second flush moves the first text into the backup, so the order of this list decides
        // which text ends up where.
        for (const std::string& damaged : {inBackup, inFile}) {
            Preferences::Get().SetString("adventure", damaged);
            Preferences::Get().Flush();
        }
        host.ReopenPreferences();
        Load();
        ExpectError("The saved adventure cannot be read, and starts afresh");
        EXPECT_THAT(KeptTexts(), testing::IsSupersetOf({inBackup, inFile}));
    });
}

// A run killed before it saves leaves the damaged text as it was, and the next reads it again.
TEST_F(ProfileTest, ADamagedTextIsKeptOnceHoweverOftenItIsReadAndNoDraftOfItIsLeft)
{
    // The closing brackets are missing, so the text cannot be read as a record.
    const std::string storage = R"({"storage":{"bucks":3)";
    EarlierRun([&] {
        EndByKill();
        Preferences::Get().SetInt("wheel", 7);
        Preferences::Get().SetString("storage", storage);
        Preferences::Get().Flush();
    });
    const auto folder = host.device.DataFolder();
    // As a run killed while it wrote the text leaves it.
    files::Replace(folder / "damaged-storage-1.txt.tmp", storage.substr(0, 9));
    // And as one leaves it that was killed while it kept a text the record has not held since.
    files::Replace(folder / "damaged-storage-2.txt.tmp", R"({"storage":{"gems")");
    // The kill leaves the damage in place for the next start. The clock moves on a second each
    // time, so a copy made per start could not hide behind an equal time.
    for (int start = 0; start < 3; ++start) {
        EarlierRun([&] {
            EndByKill();
            game.JumpClock(1s);
            Load();
            ExpectError("The saved wheel cannot be read");
            ExpectError("The saved storage cannot be read");
        });
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("damaged-"))
            names.push_back(entry.path().filename());
    }
    using testing::AllOf, testing::EndsWith, testing::StartsWith;
    // Exactly one finished file for each damaged record. Neither draft may remain, not even the
    // one whose text matches nothing the record holds now.
    EXPECT_THAT(names, testing::UnorderedElementsAre(AllOf(StartsWith("damaged-wheel-"), EndsWith(".txt")),
                                                     AllOf(StartsWith("damaged-storage-"), EndsWith(".txt"))));
    // The number is kept as its digits.
    EXPECT_THAT(KeptTexts(), testing::UnorderedElementsAre("7", storage));
}

TEST_F(ProfileTest, AChangeIsStoredOnTheNextPassAndOnQuit)
{
    // Without a stored record the stock starts empty, which makes the exact texts below
    // predictable.
    Preferences::Get().DeleteKey("storage");
    Load();
    // Saves are deferred, so the loaded modules reach the preferences only on this pass.
    DelayedCall::Tick();
    for (const auto& [key, text] : Snapshot())
        EXPECT_EQ(Preferences::Get().GetString(key), text);

    Profile::items.AddItem("bucks", 5);
    // The added item is still only in memory, and the stored text changes on the next pass.
    EXPECT_EQ(Preferences::Get().GetString("storage"), R"({"storage":{}})");
    DelayedCall::Tick();
    EXPECT_EQ(Preferences::Get().GetString("storage"), R"({"storage":{"bucks":5}})");

    Profile::items.AddItem("bucks", 1);
    // No pass runs between the change and the quit, so quitting itself has to store the change and
    // flush it.
    Application::Quit();
    EXPECT_EQ(host.FlushedString("storage"), R"({"storage":{"bucks":6}})");
    EXPECT_TRUE(host.device.hasQuit);
}

TEST_F(ProfileTest, GoodsBelowZeroInASaveCountAsNone)
{
    // The first count is the lowest an int can hold, next to a plain -1 and a valid 3 that must
    // stay as it is.
    Preferences::Get().SetString("storage", R"({"storage":{"lifes":-2147483648,"bucks":-1,"rotator":3}})");
    Load();
    EXPECT_EQ(Profile::items.GetCount("lifes"), 0);
    EXPECT_EQ(Profile::items.GetCount("bucks"), 0);
    EXPECT_EQ(Profile::items.GetCount("rotator"), 3);
    EXPECT_FALSE(Profile::items.ConsumeItem("lifes", 1));
}

TEST_F(ProfileTest, TheDumpIsOneJsonObject)
{
    Load();
    const std::string dump = Profile::GetProfileJson();
    EXPECT_THAT(dump, testing::StartsWith(R"({"classic": {)"));
    EXPECT_THAT(dump, testing::EndsWith(R"(},"version": "1.0.0"})"));
    // The two ends would not reveal a bad join between modules, so the whole text is put through
    // Indent as well.
    EXPECT_NO_THROW(JsonUtils::Indent(dump));
}

} // namespace
} // namespace zelkor
