/*
 * Checks that what the game keeps in its data folder is written safely whatever already stands
 * there. Tables pair each writer, such as preferences, device id, token, journal or lock, with
 * obstacles planted under the names it uses: links, hard links and folders. Every pass starts from
 * an emptied folder, plants its obstacle, runs the writer and then looks at both sides, at what
 * was planted and at what was written. Further tests count the syncs and read the messages given
 * when the folder cannot be taken.
 */
#include "host/system/DataFolder.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/platform/Device.h"
#include "host/services/StandIns.h"
#include "host/system/FilePreferences.h"
#include "host/system/Machine.h"
#include "support/GameTest.h"
#include "support/fakes/StubbornDisk.h"

namespace zelkor {
namespace {

class DataFolderTest : public GameTest {
protected:
    // Opens the preferences anew for each save, as separate runs of the game would, so the second
    // save meets the file left by the first.
    void Save(const std::string& level) const
    {
        FilePreferences preferences(folder);
        preferences.SetString("level", level);
        preferences.Flush();
    }

    // Removes the entries but keeps the folder itself. A link is removed as a link, so what it
    // points to stays.
    void Empty() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(entry.path());
    }

    const std::filesystem::path folder = host.device.DataFolder();
};

TEST_F(DataFolderTest, ALinkPlantedInTheDataFolderChangesNothingOutsideIt)
{
    const TemporaryFolder outside;
    const auto kept = outside.Path() / "kept";
    const auto absent = outside.Path() / "absent";
    const auto link = [](const std::filesystem::path& to, const std::filesystem::path& name) {
        std::filesystem::create_symlink(to, name);
    };
    const auto hardLink = [](const std::filesystem::path& to, const std::filesystem::path& name) {
        std::filesystem::create_hard_link(to, name);
    };
    // The three ways to plant a name: a link to an existing file, one whose target is missing and
    // would be created by writing through it, and a second name for the same file, which no check
    // for links can detect.
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&, const std::filesystem::path&)> plant;
        std::filesystem::path to;
    } plantings[] = {
        {"a link to a file", link, kept}, {"a link to nothing", link, absent}, {"a hard link", hardLink, kept}};

    const auto save = [&] { Save("1"); };
    // The backup appears only on the second save, which has an earlier file to keep.
    const auto saveTwice = [&] {
        Save("1");
        Save("2");
    };
    const auto readFacts = [&] { machine::ReadFacts(folder); };
    const auto requestToken = [] { LocalPushMessages().RequestInstallationToken({WholeRun(), [](const auto&) {}}); };
    const auto logEvent = [] { JournalAnalytics().LogEvent("win", {{"level", 3}}); };
    const auto fillJournal = [&] {
        // The limit of 100 is low enough for three events to push the journal over into
        // analytics.jsonl.1.
        const EventJournal journal(folder / "analytics.jsonl", 100);
        for (int count = 1; count <= 3; ++count)
            journal.Write("tick", {{"count", count}});
    };
    // Whether the folder is taken or refused does not matter here, only that nothing outside it
    // changes.
    const auto takeFolder = [&] {
        try {
            const DataFolder data(folder);
        } catch (const Error&) {
        }
    };
    const struct {
        const char* planted;
        /// What the writer leaves as a file of the folder's own, if anything.
        const char* written;
        std::function<void()> write;
    } writers[] = {
        {"prefs.json.tmp", "prefs.json", save},
        {"prefs.json.bak.tmp", "prefs.json.bak", saveTwice},
        {"device-id.tmp", "device-id", readFacts},
        {"installation-token.tmp", "installation-token", requestToken},
        {"analytics.jsonl", nullptr, logEvent},
        {"analytics.jsonl.1", "analytics.jsonl.1", fillJournal},
        {"lock", nullptr, takeFolder},
    };

    for (const auto& writer : writers) {
        for (const auto& planting : plantings) {
            SCOPED_TRACE(fmt::format("{} as {}", planting.name, writer.planted));
            // The order matters: the old links go first, so that rewriting the kept file cannot
            // reach into the folder, and each pass starts with the missing target missing again.
            // The stream is a temporary and closes at the end of its statement, so the text is on
            // file before the writer runs.
            Empty();
            std::filesystem::remove(absent);
            std::ofstream(kept) << "not the game's";
            planting.plant(planting.to, folder / writer.planted);

            writer.write();
            EXPECT_EQ(files::Read(kept), "not the game's");
            // Looks at the entry itself without following links, so that even a dangling link left
            // there would count.
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(absent)));
            if (writer.written) {
                // A link to a regular file would not pass, because the status is that of the entry
                // and not of its target.
                EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / writer.written)));
            }
        }
    }
}

/// Counts the files and folders that it syncs.
class SyncCountingDisk final : public Disk {
public:
    int syncs = 0;

private:
    // Counts the call and still carries it out, so the files are written as on a real disk.
    int Sync(int descriptor) override
    {
        ++syncs;
        return Disk::Sync(descriptor);
    }
};

struct KeptFile {
    const char* name;
    std::function<void(Disk&)> write;
};

// The device is looked up when a writer runs and not when this table is set up, which happens
// before any test has made its host. The token is written by the constructor, so creating the
// object is enough.
const KeptFile kKeptFiles[] = {
    {"device-id", [](Disk& disk) { machine::ReadFacts(Device::Get().DataFolder(), disk); }},
    {"installation-token", [](Disk& disk) { const LocalPushMessages messages(disk); }},
};

TEST_F(DataFolderTest, TheDeviceIdAndTheTokenAreSyncedWithTheirFolderAsTheSaveIs)
{
    for (const auto& kept : kKeptFiles) {
        SCOPED_TRACE(kept.name);
        SyncCountingDisk disk;
        kept.write(disk);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / kept.name));
        // One sync for the file's bytes and one for the folder that holds its name; without the
        // second, the new name might not survive a loss of power.
        EXPECT_EQ(disk.syncs, 2);
    }
}

// Nothing that was in the folder is removed, whoever put it there.
TEST_F(DataFolderTest, AFolderWhereAFileIsDraftedIsSetAsideWholeOrElseTheLogSaysThatItStandsThere)
{
    const auto saveTwice = [&](Disk& disk) {
        for (const std::string level : {"1", "2"}) {
            FilePreferences preferences(folder, disk);
            preferences.SetString("level", level);
            preferences.Flush();
        }
    };
    std::vector<KeptFile> writers(std::begin(kKeptFiles), std::end(kKeptFiles));
    // Both entries run the same two saves but block different drafts: first that of the save
    // itself, then that of its backup.
    writers.push_back({"prefs.json", saveTwice});
    writers.push_back({"prefs.json.bak", saveTwice});
    for (const auto& writer : writers) {
        for (const bool canSetAside : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, set aside: {}", writer.name, canSetAside));
            Empty();
            const auto draft = folder / (std::string(writer.name) + ".tmp");
            std::filesystem::create_directories(draft / "inside");
            files::Replace(draft / "inside/file", "theirs");
            // Messages of earlier passes would otherwise satisfy the check below.
            host.log.clear();

            StubbornDisk stubborn;
            writer.write(canSetAside ? Disk::Real() : stubborn);
            // The planted folder is looked for under its new name, or at its old place when the
            // disk refuses to move it. Its contents must be whole either way.
            const auto aside = canSetAside ? folder / (std::string(writer.name) + ".tmp.damaged-1") : draft;
            EXPECT_EQ(files::Read(aside / "inside/file"), "theirs");
            // The file exists exactly when the obstacle could be moved, so a refusal must not lead
            // to a write by some other route.
            EXPECT_EQ(std::filesystem::is_regular_file(folder / writer.name), canSetAside);
            const std::string told = canSetAside ? fmt::format("A folder stood where {} is written, and was set "
                                                               "aside whole as {}",
                                                               draft.c_str(), aside.filename().c_str())
                                                 : fmt::format("the folder {} stands where the file is written, and "
                                                               "cannot be set aside: Permission denied",
                                                               draft.c_str());
            EXPECT_TRUE(host.HasLogged(told));
            // The save that is not written is an error, and the device id and the token, which the game does
            // without, a warning.
            host.TakeErrors(told);
        }
    }
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeOrLockedSaysWhy)
{
    const TemporaryFolder outside;
    // Five ways for a path to fail: a link to nothing, a real folder whose lock is a link, a link
    // to itself, and a chain of two that ends nowhere. The fifth, a folder below the dangling
    // link, must have that link named as the cause and not the path that was asked for.
    std::filesystem::create_symlink(outside.Path() / "gone", folder / "saves");
    std::filesystem::create_directory(folder / "locked");
    std::filesystem::create_symlink(outside.Path() / "lock", folder / "locked/lock");
    std::filesystem::create_symlink("loop", folder / "loop");
    std::filesystem::create_symlink("nowhere", folder / "dl");
    std::filesystem::create_symlink("dl", folder / "dl2");
    const struct {
        std::filesystem::path folder;
        std::string message;
    } cases[] = {
        {folder / "saves", fmt::format("{} is a link to {}, which does not exist", (folder / "saves").native(),
                                       (outside.Path() / "gone").native())},
        {folder / "saves/game", fmt::format("{} is a link to", (folder / "saves").native())},
        {folder / "locked", fmt::format("{} is a link", (folder / "locked/lock").native())},
        {folder / "loop", fmt::format("{} leads into a loop of links", (folder / "loop").native())},
        {folder / "dl2", fmt::format("{} is a chain of links to {}, which does not exist", (folder / "dl2").native(),
                                     (folder / "nowhere").native())},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.folder);
        try {
            const DataFolder data(each.folder);
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << "the folder was taken";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("Cannot write to the data folder " + each.folder.native()));
            EXPECT_THAT(error.what(), testing::HasSubstr(each.message));
        }
    }
    // Neither the missing folder nor the lock may have been created through its link.
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
}

} // namespace
} // namespace zelkor
