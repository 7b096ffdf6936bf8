/*
 * Checks that a save outlives damaged files, failing system calls and full disks. Most tests flush
 * twice, so that prefs.json holds the newer values and prefs.json.bak the older, then spoil one of
 * the two behind the class's back and open a new FilePreferences on the same folder, as the next
 * start of the game would. What that object returns, what it logs and what lies in the folder
 * afterwards are compared. FaultyDisk is handed to the constructor where the system itself has to
 * fail.
 */
#include "host/system/FilePreferences.h"

#include <cerrno>
#include <climits>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "host/system/HostJson.h"
#include "support/GameTest.h"
#include "support/Listing.h"
#include "support/fakes/StubbornDisk.h"

namespace zelkor {
namespace {

/// "tests" is neither a text nor an integer, so it is passed over and the rest is read.
constexpr const char* kNullEntrySave = R"({"level":"3","tests":null})";

/// Fails one system call, and takes at most a few bytes in a write, as a real disk may.
class FaultyDisk final : public Disk {
public:
    // Counts from 1 over all the calls that ask Fails(), those made by the constructor of
    // FilePreferences included.
    int calls = 0;
    // The number of the call to fail; 0 lets them all through.
    int failingCall = 0;
    /// Nothing after the failing call takes effect either, as if the process had died there.
    bool dies = false;
    /// Every write fails for want of room, as on a full disk.
    bool isFull = false;
    /// Every link fails, as on a system that has none.
    bool hasNoLinks = false;

private:
    // Counts the call, then decides. With failingCall at 3, only call 3 fails, or calls 3, 4, 5
    // and so on when dies is set. errno is set even when the call goes on, which does no harm, as
    // it has a meaning only after a failure.
    bool Fails()
    {
        ++calls;
        errno = EIO;
        return failingCall > 0 && (dies ? calls >= failingCall : calls == failingCall);
    }

    int Open(const char* path, int flags) override { return Fails() ? -1 : Disk::Open(path, flags); }
    ssize_t Write(int file, std::string_view bytes) override
    {
        if (Fails())
            return -1;
        if (isFull) {
            errno = ENOSPC;
            return -1;
        }
        // A short write is no error, so the caller has to go on from where it stopped: 40 bytes
        // take three calls, of 16, 16 and 8. Each of them is one more place for a failure to
        // strike.
        return Disk::Write(file, bytes.substr(0, 16));
    }
    // The real disk is not asked to sync; the tests need the call counted, not its effect.
    int Sync(int) override { return Fails() ? -1 : 0; }
    // The real close comes first, so that a made-up failure leaks no descriptor.
    int Close(int file) override { return Disk::Close(file) < 0 || Fails() ? -1 : 0; }
    int Rename(const char* from, const char* to) override { return Fails() ? -1 : Disk::Rename(from, to); }
    int Link(const char* from, const char* to) override
    {
        if (Fails())
            return -1;
        if (hasNoLinks) {
            errno = EPERM;
            return -1;
        }
        return Disk::Link(from, to);
    }
    int RenameNoReplace(const char* from, const char* to) override
    {
        return Fails() ? -1 : Disk::RenameNoReplace(from, to);
    }
};

// Gives each test the paths of the save and its backup, and a way to fill them through the real
// class.
class FilePreferencesTest : public GameTest {
protected:
    // Opens, changes and flushes in one go, like a whole run of the game. Two calls with different
    // levels leave the first level in the backup and the second in the file; a call with the level
    // already saved writes nothing.
    void Save(const std::string& level)
    {
        FilePreferences preferences(folder);
        preferences.SetString("level", level);
        preferences.Flush();
    }

    /// What the file holds, read without the backup's help.
    static PreferenceValues Contents(const std::filesystem::path& path)
    {
        // Both value() calls throw when the file is missing or does not parse, so such a file
        // fails the test instead of passing for an empty one.
        return ParsePreferences(files::Read(path).value()).value().values;
    }

    /// A save in which one entry does not read, over a backup of an older one that reads whole.
    void SaveWithANullEntry()
    {
        Save("old");
        Save("new");
        // Written past FilePreferences, so the backup still says "old" and a "3" can have come
        // from the file alone.
        files::Replace(file, kNullEntrySave);
    }

    void StartOver() const
    {
        // remove_all, because a test may have put a folder with something in it here, and because
        // a missing path is no error to it. Copies named damaged-N are left for the test to
        // remove.
        std::filesystem::remove_all(file);
        std::filesystem::remove_all(backup);
    }

    // Has to stay above file and backup, which are built from it in the order of declaration.
    const std::filesystem::path folder = host.device.DataFolder();
    const std::filesystem::path file = folder / "prefs.json";
    const std::filesystem::path backup = folder / "prefs.json.bak";
    FaultyDisk disk;
};

TEST_F(FilePreferencesTest, FlushedValuesComeBackWithTheirKind)
{
    // Quotes, a backslash, a newline, a control byte, a byte that is not UTF-8 and a zero byte
    // each need care in JSON. The zero is added apart, since a string built from a literal would
    // end at it.
    const std::string text = std::string("{\"кeys\":\"a\\b\"}\n\x01\xff") + '\0';
    FilePreferences first(folder);
    first.SetString("Configs/\"ключ\"", text);
    first.SetString("digits", "7");
    first.SetInt("least", INT_MIN);
    first.SetInt("deleted", 1);
    first.DeleteKey("deleted");
    first.Flush();
    // Set after the flush, and second is opened while first is still alive, so this value has not
    // reached the file.
    first.SetInt("unflushed", 1);

    const FilePreferences second(folder);
    EXPECT_EQ(second.GetString("Configs/\"ключ\""), text);
    EXPECT_EQ(second.GetString("digits"), "7");
    // Text made of digits stays text: "7" must not turn into the integer 7 on its way through the
    // file.
    EXPECT_EQ(second.GetInt("digits"), std::nullopt);
    EXPECT_EQ(second.GetInt("least"), INT_MIN);
    EXPECT_FALSE(second.HasKey("deleted"));
    EXPECT_FALSE(second.HasKey("unflushed"));
}

TEST_F(FilePreferencesTest, AFlushWithNothingChangedWritesNothing)
{
    Save("1");
    FilePreferences preferences(folder, disk);
    // The value equals the one just loaded, so there is nothing to write. The count of 0 also
    // covers the constructor: opening a sound save makes no counted call either.
    preferences.SetString("level", "1");
    preferences.Flush();
    EXPECT_EQ(disk.calls, 0);
}

TEST_F(FilePreferencesTest, ADamagedFileIsSetAsideAndTheBackupIsUsed)
{
    // Cut short in different places, blanked with zero bytes, valid JSON that is no object, and an
    // object with more text behind it. None of them may be taken for an empty save, or "old" would
    // be lost.
    const std::vector<std::string> damaged = {
        "", R"({"level":"ne)", R"({"level":"new")", std::string(64, '\0'), "[]", "null", R"({"level":{]})", "{}{"};
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(damaged[i]);
        Save("old");
        Save("new");
        files::Replace(file, damaged[i]);

        FilePreferences preferences(folder);
        EXPECT_EQ(preferences.GetString("level"), "old");
        preferences.Flush();
        EXPECT_TRUE(std::filesystem::exists(file));
    }
    // Each round found the earlier copies in place and took the next number: the empty text is in
    // damaged-1, the last one in damaged-8. An absent file would read as nullopt, which differs
    // from the empty text.
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(files::Read(folder / fmt::format("prefs.json.damaged-{}", i + 1)), damaged[i]);
}

TEST_F(FilePreferencesTest, WithBothFilesDamagedItStartsEmptyAndKeepsBoth)
{
    files::Replace(file, "one");
    files::Replace(folder / "prefs.json.bak", "two");
    // The temporary object finds nothing that reads in either file and starts with no values,
    // without throwing.
    EXPECT_FALSE(FilePreferences(folder).HasKey("level"));
    // Two saves, so that both the file and the backup are written anew while the copies of the
    // damaged ones stay as they were.
    Save("1");
    Save("2");
    EXPECT_EQ(files::Read(folder / "prefs.json.damaged-1"), "one");
    EXPECT_EQ(files::Read(folder / "prefs.json.bak.damaged-1"), "two");
}

TEST_F(FilePreferencesTest, ADamagedFileThatCannotBeSetAsideStopsTheStartWithTheFileInPlace)
{
    files::Replace(file, "nonsense");
    // The first counted call is the one that sets the file aside. Going on without it would let
    // the next flush overwrite the only copy of the damaged text.
    disk.failingCall = 1;
    EXPECT_THAT([&] { FilePreferences preferences(folder, disk); },
                testing::ThrowsMessage<DiskError>(
                    testing::HasSubstr(fmt::format("Cannot set aside {}: Input/output error", file.c_str()))));
    EXPECT_EQ(files::Read(file), "nonsense");
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.damaged-1"));
}

// Root reads any file, so a folder in the file's place stands for one that belongs to another account.
TEST_F(FilePreferencesTest, AFileThatCannotBeReadStopsTheStartAndLeavesBothAsTheyWere)
{
    // A way to make a path unreadable, and the words the error must then contain.
    struct Spoiling {
        std::function<void(const std::filesystem::path&)> spoil;
        std::string reason;
    };
    // A pipe is among them because opening one to read normally waits for a writer, which would
    // hang the start. The link points to nothing, and must not pass for a save that does not exist
    // yet.
    std::vector<Spoiling> spoilings = {
        {[](const auto& path) { std::filesystem::remove(path), std::filesystem::create_directories(path / "inside"); },
         "Is a directory"},
        {[](const auto& path) { std::filesystem::remove(path), mkfifo(path.c_str(), 0600); }, "it is not a file"},
        {[](const auto& path) {
             std::filesystem::remove(path), std::filesystem::create_symlink("/nowhere/prefs", path);
         },
         "a link to /nowhere/prefs, which does not exist"}};
    if (geteuid() != 0)
        spoilings.push_back({[](const auto& path) { std::filesystem::permissions(path, {}); }, "Permission denied"});

    for (const auto& spoiling : spoilings) {
        // A backup that cannot be read stops the start too, though the file beside it is sound.
        for (const auto& spoilt : {file, backup}) {
            SCOPED_TRACE(fmt::format("{}: {}", spoilt.filename().c_str(), spoiling.reason));
            StartOver();
            Save("old");
            Save("new");
            spoiling.spoil(spoilt);
            // Compared after the failed start, to show that nothing was written, renamed or
            // removed on the way.
            const auto before = Listing(folder);

            EXPECT_THAT([&] { FilePreferences preferences(folder); },
                        testing::ThrowsMessage<Error>(
                            testing::AllOf(testing::HasSubstr(spoilt.c_str()), testing::HasSubstr(spoiling.reason))));
            EXPECT_EQ(Listing(folder), before);
            // permissions() follows links, so for the dangling one it fails; with an error code to
            // fill it does not throw.
            std::error_code dangling;
            std::filesystem::permissions(spoilt, std::filesystem::perms::owner_all, dangling);
        }
    }
}

TEST_F(FilePreferencesTest, AnEmptyOrPartialFileTakesWhatItLacksFromTheBackupAndTheBackupKeepsIt)
{
    // The text put in place of the file, the level expected from it and a part of the warning it
    // must cause.
    struct Case {
        const char* text;
        const char* level;
        const char* warning;
    };
    for (const auto& [text, level, warning] : {Case{"{}", "1", "lacks 2 entries that"},
                                               {"{ }\n", "1", "lacks 2 entries"},
                                               {R"({"level":"3"})", "3", "lacks an entry that"}}) {
        SCOPED_TRACE(text);
        StartOver();
        // Otherwise the warning of an earlier case could satisfy this one: "lacks 2 entries" is
        // also part of the first case's message.
        host.log.clear();
        FilePreferences first(folder);
        first.SetString("level", "1");
        first.SetInt("stars", 9);
        first.Flush();
        first.SetString("level", "2");
        first.Flush();
        // The backup now holds level "1" and stars 9. An empty object lacks both, so the level
        // falls back to "1"; the text with level "3" lacks the stars alone and keeps its own
        // level.
        files::Replace(file, text);

        FilePreferences preferences(folder);
        EXPECT_TRUE(host.HasLogged(warning));
        EXPECT_EQ(preferences.GetString("level"), level);
        EXPECT_EQ(preferences.GetInt("stars"), 9);
        preferences.Flush();
        // The flush must write the entry taken from the backup into the file and also leave it in
        // the new backup, or one more damaged save would lose it.
        for (const auto& path : {file, backup})
            EXPECT_EQ(Contents(path).at("stars"), PreferenceValues::mapped_type(9)) << path;
        EXPECT_EQ(Contents(file).at("level"), PreferenceValues::mapped_type(level));
    }
}

TEST_F(FilePreferencesTest, AnEntryOfAnotherKindOrWrittenTwiceCostsOnlyItselfAndTheFileIsKeptWhole)
{
    struct Case {
        std::string text;
        /// What "tests" holds with the backup and without it.
        std::optional<std::string> tests;
        std::optional<std::string> testsWithoutBackup;
        std::string why;
    };
    // An object left open after the key, for the cases to close with a value that is neither text
    // nor an integer.
    const std::string fromFile = R"({"level":"3","tests":)";
    const std::vector<Case> cases = {
        {fromFile + "null}", "t1", std::nullopt, "\"tests\" holds neither"},
        {fromFile + "true}", "t1", std::nullopt, "\"tests\" holds neither"},
        {fromFile + "2.5}", "t1", std::nullopt, "\"tests\" holds neither"},
        {fromFile + "1e99}", "t1", std::nullopt, "\"tests\" holds neither"},
        {fromFile + R"([1,"t3"]})", "t1", std::nullopt, "\"tests\" holds neither"},
        {fromFile + R"({"t3":{}}})", "t1", std::nullopt, "\"tests\" holds neither"},
        {R"({"tests":"t0","level":"3","tests":"t3"})", "t3", "t3", "\"tests\" is written again"},
        // Of several copies, the last that reads counts.
        {R"({"level":"3","tests":"t3","te\u0073ts":null})", "t3", "t3", "\"tests\" is written again"},
        {R"({"tests":"t0","tests":"t3","level":"3","tests":[]})", "t3", "t3", "\"tests\" is written again"},
    };
    for (const bool hasBackup : {true, false}) {
        for (const auto& [text, tests, testsWithoutBackup, why] : cases) {
            SCOPED_TRACE(fmt::format("{}, backup {}", text, hasBackup));
            StartOver();
            FilePreferences first(folder);
            first.SetString("tests", "t1");
            first.Flush();
            // Moves "t1" into the backup. "t2" is then overwritten along with the file, so it can
            // turn up nowhere.
            first.SetString("tests", "t2");
            first.Flush();
            files::Replace(file, text);
            if (!hasBackup)
                std::filesystem::remove(backup);

            FilePreferences preferences(folder);
            // One error for the entry, and level still comes from the file: one bad entry does not
            // send the whole file back to the backup.
            EXPECT_EQ(host.TakeErrors(why), 1);
            EXPECT_EQ(preferences.GetString("level"), "3");
            EXPECT_EQ(preferences.GetString("tests"), hasBackup ? tests : testsWithoutBackup);
            const auto kept = folder / "prefs.json.damaged-1";
            EXPECT_EQ(files::Read(kept), text);
            // The file was copied and not moved away, so a run that ends before its first flush
            // loses nothing.
            EXPECT_EQ(files::Read(file), text);

            // Once flushed, the file reads whole, and the next start keeps no second copy.
            preferences.Flush();
            EXPECT_EQ(Contents(file).at("level"), PreferenceValues::mapped_type("3"));
            const FilePreferences again(folder);
            EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.damaged-2"));
            // Frees the number, so that the next case finds its copy under damaged-1 again.
            std::filesystem::remove(kept);
        }
    }
}

// A copy needs room, and a link needs a system that has them. With neither only a rename is left, and the file is kept
// whole all the same: what reads in it is taken, rather than the older backup.
TEST_F(FilePreferencesTest, AFileWithAnEntryPassedOverIsKeptWholeAndGivesWhatReadsWithoutLinksOrOnAFullDisk)
{
    const std::string text = kNullEntrySave;
    for (const bool hasLinks : {true, false}) {
        for (const bool isFull : {false, true}) {
            SCOPED_TRACE(fmt::format("links {}, full {}", hasLinks, isFull));
            StartOver();
            SaveWithANullEntry();
            // Hides the fixture's disk, so that each combination starts with its own switches and
            // count.
            FaultyDisk disk;
            disk.isFull = isFull;
            disk.hasNoLinks = !hasLinks;

            const FilePreferences preferences(folder, disk);
            EXPECT_EQ(host.TakeErrors("is read without what cannot be taken"), 1);
            EXPECT_EQ(preferences.GetString("level"), "3");
            EXPECT_EQ(files::Read(folder / "prefs.json.damaged-1"), text);
            // In three of the four combinations a link or a copy leaves the file where it was.
            // With no links and a full disk the file itself was renamed, so its old name is gone
            // and the text lives on as damaged-1.
            EXPECT_EQ(files::Read(file), hasLinks || !isFull ? std::optional(text) : std::nullopt);
            // A copy that ran out of room must not leave its unfinished draft behind.
            EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.damaged-1.tmp"));
            std::filesystem::remove(folder / "prefs.json.damaged-1");
        }
    }
}

// A save that is never written again, on a full disk or when each run is killed before it saves, is kept once.
TEST_F(FilePreferencesTest, AFileWithAnEntryPassedOverIsKeptOnceHoweverOftenItIsRead)
{
    const std::string text = kNullEntrySave;
    for (const bool hasLinks : {true, false}) {
        SCOPED_TRACE(hasLinks ? "with links" : "without links");
        // Clears the copies as well, which StartOver() would leave, because the files are counted
        // below.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove(entry);
        SaveWithANullEntry();
        FaultyDisk disk;
        // Two settings: links on a full disk, where each flush fails, and no links with room to
        // spare, where nothing is flushed. Either way the file stays unchanged from start to
        // start.
        disk.isFull = hasLinks;
        disk.hasNoLinks = !hasLinks;

        for (int start = 0; start < 3; ++start) {
            FilePreferences preferences(folder, disk);
            EXPECT_EQ(preferences.GetString("level"), "3");
            if (disk.isFull) {
                preferences.SetString("level", "4");
                // Fails for want of room, so "4" is not saved and the next start reads "3" again.
                preferences.Flush();
                ExpectError("No space left on device");
            }
        }
        // All three starts report the entry and name the same copy.
        EXPECT_EQ(host.TakeErrors("is kept whole as prefs.json.damaged-1:"), 3);
        const auto listing = Listing(folder);
        // The file, the backup and one copy; a second copy or a leftover draft would make it 4.
        EXPECT_EQ(std::ranges::count_if(listing, [](const auto& entry) { return entry.first != "lock"; }), 3)
            << testing::PrintToString(listing);
        EXPECT_EQ(listing.at("prefs.json.damaged-1"), text);
    }
}

TEST_F(FilePreferencesTest, AnEntryThatTheGameDeletesNeverComesBackFromTheBackup)
{
    // As an earlier version left it, which kept every entry in the backup, deleted or not.
    const PreferenceValues staleBackup = {{"flags", "x"}, {"level", "1"}, {"stars", 9}};
    // Names the game may delete. When the file lacks one of them, that means a deletion and not a
    // loss, so the backup is not asked for it.
    const std::set<std::string> deletable = {"flags"};
    // A file with one entry, an empty one and one that does not parse: three ways to come to need
    // the backup.
    for (const std::string text : {R"({"level":"2"})", "{}", "nonsense"}) {
        SCOPED_TRACE(text);
        StartOver();
        files::Replace(backup, FormatPreferences(staleBackup));
        files::Replace(file, text);

        FilePreferences preferences(folder, Disk::Real(), deletable);
        EXPECT_FALSE(preferences.HasKey("flags"));
        // Asking for the entry outright does not bring it back either.
        EXPECT_EQ(preferences.RestoreBackup("flags"), std::nullopt);
        EXPECT_EQ(preferences.GetInt("stars"), 9);
        EXPECT_EQ(preferences.GetString("level"), text == R"({"level":"2"})" ? "2" : "1");
        preferences.Flush();
        EXPECT_FALSE(Contents(file).contains("flags"));
    }
}

TEST_F(FilePreferencesTest, ADeletionOutlivesABackupThatCannotBeWritten)
{
    // Declared before the preferences that use it, so that it outlives them.
    StubbornDisk stubborn;
    FilePreferences first(folder, stubborn, {"flags"});
    first.SetString("flags", "x");
    first.Flush();
    first.SetString("level", "1");
    first.Flush();
    // A folder under the name of the backup's draft keeps the draft from being written. The backup
    // therefore still holds "flags" after the deletion, and the name passed to the constructor is
    // what keeps the entry away at the next start.
    std::filesystem::create_directories(folder / "prefs.json.bak.tmp");
    first.DeleteKey("flags");
    first.Flush();
    ExpectError("no fresh backup");

    EXPECT_FALSE(FilePreferences(folder, Disk::Real(), {"flags"}).HasKey("flags"));
}

TEST_F(FilePreferencesTest, ABackupThatCannotBeWrittenIsAnErrorOnceAndItsReturnIsToldOnce)
{
    Save("1");
    const auto draft = folder / "prefs.json.bak.tmp";
    std::filesystem::create_directories(draft);
    StubbornDisk stubborn;
    FilePreferences preferences(folder, stubborn);
    for (const std::string level : {"2", "3", "4"}) {
        preferences.SetString("level", level);
        preferences.Flush();
    }
    // Three flushes fail to renew the backup, but the player hears of it once.
    EXPECT_EQ(host.TakeErrors("The save has no fresh backup"), 1);
    // A stale backup is no failed save: the file itself was written, as "4" shows.
    EXPECT_EQ(preferences.FlushFailure(), std::nullopt);
    EXPECT_EQ(host.FlushedString("level"), "4");

    std::filesystem::remove(draft);
    const auto isToldAgain = [&] {
        return std::ranges::count_if(host.log, [](const LogEntry& entry) {
            return entry.text.find("a fresh backup again") != std::string::npos;
        });
    };
    for (const std::string level : {"5", "6"}) {
        preferences.SetString("level", level);
        preferences.Flush();
        // Checked after both flushes: the first tells of the recovery and the second must not
        // repeat it.
        EXPECT_EQ(isToldAgain(), 1);
    }
    // The backup stays one save behind the file, which holds "6" by now.
    EXPECT_EQ(Contents(backup).at("level"), PreferenceValues::mapped_type("5"));
}

TEST_F(FilePreferencesTest, WhatIsDeletedStaysDeletedThoughTheBackupHeldIt)
{
    FilePreferences preferences(folder);
    preferences.SetString("level", "1");
    preferences.SetString("flags", "x");
    preferences.Flush();
    preferences.SetString("level", "2");
    preferences.Flush();
    // The backup was last written with "flags" in it, and here the name is not handed to the
    // constructor as one that may be deleted.
    preferences.DeleteKey("flags");
    preferences.Flush();
    EXPECT_FALSE(FilePreferences(folder).HasKey("flags"));
    EXPECT_EQ(FilePreferences(folder).GetString("level"), "2");
}

TEST_F(FilePreferencesTest, TheBackupsTextOfAnEntryComesBackAndIsWhatTheNextBackupHolds)
{
    FilePreferences first(folder);
    first.SetString("level", "old");
    first.SetInt("count", 1);
    first.Flush();
    first.SetString("level", "garbled");
    first.SetInt("count", 2);
    first.Flush();

    FilePreferences preferences(folder);
    // Returns the backup's text and also makes it the current value, in place of "garbled".
    EXPECT_EQ(preferences.RestoreBackup("level"), "old");
    EXPECT_EQ(preferences.GetString("level"), "old");
    // Gives back text alone: an integer yields nullopt and leaves the current 2 as it is, and so
    // does a key that is not there.
    EXPECT_EQ(preferences.RestoreBackup("count"), std::nullopt);
    EXPECT_EQ(preferences.RestoreBackup("absent"), std::nullopt);
    EXPECT_EQ(preferences.GetInt("count"), 2);
    preferences.Flush();
    EXPECT_EQ(Contents(file).at("level"), PreferenceValues::mapped_type("old"));
    // The values read at the start must not go into the backup here, or "garbled" would replace
    // the text just rescued from it.
    EXPECT_EQ(Contents(backup).at("level"), PreferenceValues::mapped_type("old"));
}

TEST_F(FilePreferencesTest, AFlushThatFailsAtAnySystemCallLeavesAWholeFileAndIsTriedAgain)
{
    for (const bool dies : {false, true}) {
        // Fails call 1, then call 2 and so on, with no limit written down: the loop ends once a
        // whole run makes fewer calls than the one meant to fail.
        for (int call = 1;; ++call) {
            SCOPED_TRACE(fmt::format("call {}, dies {}", call, dies));
            Save("old");
            FaultyDisk faulty;
            faulty.failingCall = call;
            faulty.dies = dies;
            host.log.clear();

            FilePreferences preferences(folder, faulty);
            preferences.SetString("level", "new");
            preferences.Flush();
            if (faulty.calls < call) {
                // Guards the loop itself. If the calls stopped going through this disk, it would
                // end at once and have tested nothing.
                EXPECT_GT(call, 16);
                break;
            }

            const bool isReported = host.TakeErrors("The game was not saved. ") > 0;
            const bool isBackupReported = host.TakeErrors("no fresh backup") > 0;
            EXPECT_TRUE(isReported || isBackupReported);
            EXPECT_TRUE(host.HasLogged("Input/output error"));
            // The new level must be there unless a failed save was reported. Then the old one may
            // remain, but new is allowed too, as the failure may strike after the file was
            // replaced.
            EXPECT_TRUE(host.FlushedString("level") == "new" || (isReported && host.FlushedString("level") == "old"));
            EXPECT_FALSE(host.HasLogged("set aside"));
            EXPECT_EQ(preferences.FlushFailure(), isReported ? std::optional("Input/output error") : std::nullopt);

            // Ends both kinds of failure, as Fails() looks at this number first. No value is set
            // again, so the second flush has to remember by itself that "new" is still unsaved.
            faulty.failingCall = 0;
            preferences.Flush();
            EXPECT_EQ(host.FlushedString("level"), "new");
            EXPECT_EQ(preferences.FlushFailure(), std::nullopt);
        }
    }
}

} // namespace
} // namespace zelkor
