#include "engine/io/Disk.h"

#include <cerrno>

#include <sys/stat.h>

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "support/TemporaryFolder.h"

namespace zelkor {
namespace {

using testing::HasSubstr;

/// Takes no bytes, as a disk may that is full without saying so, until it is asked too often.
class StuckDisk final : public Disk {
public:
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
    EXPECT_LT(disk.writes, StuckDisk::kPatience);
    EXPECT_EQ(files::Read(file), "old");
    EXPECT_FALSE(std::filesystem::exists(file.native() + ".tmp"));
}

TEST(DiskTest, AFolderHeldOpenKeepsWhatIsWrittenAndReadThereWhenALinkTakesItsPlace)
{
    const TemporaryFolder root;
    const TemporaryFolder outside;
    const auto folder = Folder::Reach(root.Path(), "cache/deeper", true);
    Disk::Real().Replace(folder, "a.png", "ours");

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
    ASSERT_EQ(mkfifo((path / "pipe").c_str(), S_IRUSR | S_IWUSR), 0);

    const auto folder = Folder::Reach(path, "", false);
    EXPECT_EQ(folder.Read("kept"), "kept");
    for (const char* name : {"link", "folder", "pipe", "absent"})
        EXPECT_EQ(folder.Read(name), std::nullopt) << name;
}

} // namespace
} // namespace zelkor
