/*
 * Checks how files are written and read on disks and in folders that misbehave. The disk classes
 * override single system calls to fail in a chosen way and pass the rest on to the real ones, so
 * the writing code under test is the one the game uses. A file is first written as a draft beside
 * it, with ".tmp" added to its name, and then takes the name. The tests compare the whole folder
 * afterwards, which also shows drafts left behind. Folders can be held open too, and these must go
 * on meaning the same folder when its path changes.
 */
#include "engine/io/Disk.h"

#include <cerrno>
#include <functional>
#include <map>

#include <sys/stat.h>

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "support/Listing.h"
#include "support/TemporaryFolder.h"

namespace zelkor {
namespace {

using testing::HasSubstr;

/// Takes no bytes, as a disk may that is full without saying so, until it is asked too often.
class StuckDisk final : public Disk {
public:
    // The number of writes after which the disk reports an error instead of zero bytes. It keeps a
    // writer that retries without end from hanging the test; the test then fails because the count
    // has reached this limit.
    static constexpr int kPatience = 100;
    int writes = 0;

private:
    ssize_t Write(int, std::string_view) override
    {
        errno = EIO;
        return ++writes < kPatience ? 0 : -1;
    }
};

TEST(DiskTest, ADiskThatTakesNothingFailsTheWriteAndKeepsTheOldFile)
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "kept";
    files::Replace(file, "old");

    StuckDisk disk;
    EXPECT_THAT([&] { disk.Replace(file, "new"); }, testing::ThrowsMessage<DiskError>(HasSubstr("Cannot write")));
    // The writer must give up by itself, before the disk returns its error.
    EXPECT_LT(disk.writes, StuckDisk::kPatience);
    EXPECT_EQ(files::Read(file), "old");
    EXPECT_FALSE(std::filesystem::exists(file.native() + ".tmp"));
}

/// Lacks links, as FAT and many network shares do, or the rename that spares what holds the name, or both: each call
/// fails with its error where that is not 0.
class LimitedDisk final : public Disk {
public:
    int linkError = 0;
    int renameNoReplaceError = 0;

private:
    int Link(const char* from, const char* to) override
    {
        // Set even when the call is passed on, where it has no meaning unless the real call fails
        // and sets its own.
        errno = linkError;
        return linkError == 0 ? Disk::Link(from, to) : -1;
    }
    int RenameNoReplace(const char* from, const char* to) override
    {
        errno = renameNoReplaceError;
        return renameNoReplaceError == 0 ? Disk::RenameNoReplace(from, to) : -1;
    }
};

TEST(DiskTest, AKeptCopyIsMadeWithoutLinksAndNeverTakesThePlaceOfWhatHoldsItsName)
{
    const struct {
        // Either call may be missing, or both, so the copy has to be made by three different
        // routes with the same outcome.
        int linkError, renameNoReplaceError;
    } systems[] = {{EPERM, 0}, {0, EINVAL}, {EPERM, EINVAL}};
    for (const auto& [linkError, renameNoReplaceError] : systems) {
        SCOPED_TRACE(fmt::format("link: {}, rename: {}", linkError, renameNoReplaceError));
        const TemporaryFolder folder;
        const auto file = folder.Path() / "save";
        files::Replace(file, "text");
        files::Replace(folder.Path() / "taken", "theirs");
        LimitedDisk disk;
        disk.linkError = linkError;
        disk.renameNoReplaceError = renameNoReplaceError;

        disk.Keep(file, folder.Path() / "kept", "text");
        EXPECT_THROW(disk.Keep(file, folder.Path() / "taken", "text"), DiskError);
        // Replacing the original afterwards must leave the copy at "text", even where the copy was
        // made as a second link to the same file. The listing also proves that no draft remains.
        files::Replace(file, "new");
        EXPECT_EQ(Listing(folder.Path()),
                  (std::map<std::string, std::string>{{"save", "new"}, {"kept", "text"}, {"taken", "theirs"}}));
    }
}

// What is in a folder is not the game's to remove, whoever put it there.
TEST(DiskTest, AFolderWhereADraftIsWrittenIsSetAsideWholeAndTheFileIsWritten)
{
    const TemporaryFolder root;
    const auto& path = root.Path();
    const auto folder = Folder::Reach(path, "", false);
    // The same write by path and through a folder held open; both must set the obstacle aside
    // alike.
    const std::function<void(const char*)> replacings[] = {
        [&](const char* bytes) { Disk::Real().Replace(path / "save", bytes); },
        [&](const char* bytes) { Disk::Real().Replace(folder, "save", bytes); },
    };
    for (const auto& replace : replacings) {
        std::filesystem::remove_all(path / "save");
        // The second round finds the name damaged-1 taken and must go on to damaged-2, without
        // touching what the first one set aside.
        for (const char* planted : {"one", "two"}) {
            std::filesystem::create_directories(path / "save.tmp/inside");
            files::Replace(path / "save.tmp/inside/file", planted);
            replace(planted);
        }
        EXPECT_EQ(Listing(path), (std::map<std::string, std::string>{{"save", "two"},
                                                                     {"save.tmp.damaged-1", "folder"},
                                                                     {"save.tmp.damaged-1/inside", "folder"},
                                                                     {"save.tmp.damaged-1/inside/file", "one"},
                                                                     {"save.tmp.damaged-2", "folder"},
                                                                     {"save.tmp.damaged-2/inside", "folder"},
                                                                     {"save.tmp.damaged-2/inside/file", "two"}}));
        // Frees both names, so that the next way of writing starts counting at 1 again.
        std::filesystem::remove_all(path / "save.tmp.damaged-1");
        std::filesystem::remove_all(path / "save.tmp.damaged-2");
    }

    LimitedDisk disk;
    // Setting aside needs the rename that spares an existing name. When it is refused, the write
    // must fail, with the old save and the folder in its way both left as they were.
    disk.renameNoReplaceError = EACCES;
    std::filesystem::create_directories(path / "save.tmp/inside");
    EXPECT_THAT([&] { disk.Replace(path / "save", "three"); },
                testing::ThrowsMessage<DiskError>(HasSubstr(fmt::format(
                    "the folder {} stands where the file is written, and cannot be set aside: Permission denied",
                    (path / "save.tmp").c_str()))));
    EXPECT_EQ(files::Read(path / "save"), "two");
    EXPECT_TRUE(std::filesystem::is_directory(path / "save.tmp/inside"));
}

TEST(DiskTest, AFolderHeldOpenKeepsWhatIsWrittenAndReadThereWhenALinkTakesItsPlace)
{
    const TemporaryFolder root;
    const TemporaryFolder outside;
    const auto folder = Folder::Reach(root.Path(), "cache/deeper", true);
    Disk::Real().Replace(folder, "a.png", "ours");

    // The open folder moves to a new path, and its old path now leads outside through a link.
    // Writes and reads through the handle must follow the folder and not the path, while reaching
    // for the path again must refuse the link.
    std::filesystem::rename(root.Path() / "cache", root.Path() / "moved");
    std::filesystem::create_directories(outside.Path() / "deeper");
    files::Replace(outside.Path() / "deeper/a.png", "theirs");
    std::filesystem::create_symlink(outside.Path(), root.Path() / "cache");

    Disk::Real().Replace(folder, "b.png", "ours too");
    EXPECT_EQ(folder.Read("a.png"), "ours");
    EXPECT_EQ(files::Read(root.Path() / "moved/deeper/b.png"), "ours too");
    EXPECT_FALSE(std::filesystem::exists(outside.Path() / "deeper/b.png"));
    EXPECT_THAT([&] { Folder::Reach(root.Path(), "cache/deeper", true); },
                testing::ThrowsMessage<Error>(HasSubstr("cache: it is a link")));
}

TEST(DiskTest, AFolderReadsOnlyFilesOfItsOwn)
{
    const TemporaryFolder root;
    const auto& path = root.Path();
    files::Replace(path / "kept", "kept");
    std::filesystem::create_symlink(path / "kept", path / "link");
    std::filesystem::create_directory(path / "folder");
    // Opening a pipe that has no writer normally blocks, so a reader that does not guard against
    // it would hang here instead of failing.
    ASSERT_EQ(mkfifo((path / "pipe").c_str(), S_IRUSR | S_IWUSR), 0);

    const auto folder = Folder::Reach(path, "", false);
    EXPECT_EQ(folder.Read("kept"), "kept");
    // The link is refused although it points to a file in the same folder: what counts is the
    // entry itself and not where it leads.
    for (const char* name : {"link", "folder", "pipe", "absent"})
        EXPECT_EQ(folder.Read(name), std::nullopt) << name;
}

} // namespace
} // namespace zelkor
