#include "host/system/FilePreferences.h"

#include <cerrno>
#include <climits>

#include "engine/io/Files.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

/// Fails one system call, and takes at most a few bytes in a write, as a real disk may.
class FaultyDisk final : public Disk {
public:
    int calls = 0;
    int failingCall = 0;
    /// Nothing after the failing call takes effect either, as if the process had died there.
    bool dies = false;

private:
    bool Fails()
    {
        ++calls;
        errno = EIO;
        return failingCall > 0 && (dies ? calls >= failingCall : calls == failingCall);
    }

    int Open(const char* path, int flags) override { return Fails() ? -1 : Disk::Open(path, flags); }
    ssize_t Write(int file, std::string_view bytes) override
    {
        return Fails() ? -1 : Disk::Write(file, bytes.substr(0, 16));
    }
    int Sync(int) override { return Fails() ? -1 : 0; }
    int Close(int file) override { return Disk::Close(file) < 0 || Fails() ? -1 : 0; }
    int Rename(const char* from, const char* to) override { return Fails() ? -1 : Disk::Rename(from, to); }
};

class FilePreferencesTest : public GameTest {
protected:
    void Save(const std::string& level)
    {
        FilePreferences preferences(folder);
        preferences.SetString("level", level);
        preferences.Flush();
    }

    const std::filesystem::path folder = host.device.DataFolder();
    const std::filesystem::path file = folder / "prefs.json";
    FaultyDisk disk;
};

TEST_F(FilePreferencesTest, FlushedValuesComeBackWithTheirKind)
{
    const std::string text = std::string("{\"кeys\":\"a\\b\"}\n\x01\xff") + '\0';
    FilePreferences first(folder);
    first.SetString("Configs/\"ключ\"", text);
    first.SetString("digits", "7");
    first.SetInt("least", INT_MIN);
    first.SetInt("deleted", 1);
    first.DeleteKey("deleted");
    first.Flush();
    first.SetInt("unflushed", 1);

    const FilePreferences second(folder);
    EXPECT_EQ(second.GetString("Configs/\"ключ\""), text);
    EXPECT_EQ(second.GetString("digits"), "7");
    EXPECT_EQ(second.GetInt("digits"), std::nullopt);
    EXPECT_EQ(second.GetInt("least"), INT_MIN);
    EXPECT_FALSE(second.HasKey("deleted"));
    EXPECT_FALSE(second.HasKey("unflushed"));
}

TEST_F(FilePreferencesTest, AFlushWithNothingChangedWritesNothing)
{
    Save("1");
    FilePreferences preferences(folder, disk);
    preferences.SetString("level", "1");
    preferences.Flush();
    EXPECT_EQ(disk.calls, 0);
}

TEST_F(FilePreferencesTest, ADamagedFileIsSetAsideAndTheBackupIsUsed)
{
    const std::vector<std::string> damaged = {
        "", R"({"level":"ne)", R"({"level":"new")", std::string(64, '\0'), "[]", "null", R"({"level":{}})", "{}{"};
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
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(files::Read(folder / fmt::format("prefs.json.damaged-{}", i + 1)), damaged[i]);
}

TEST_F(FilePreferencesTest, WithBothFilesDamagedItStartsEmptyAndKeepsBoth)
{
    files::Replace(file, "one");
    files::Replace(folder / "prefs.json.bak", "two");
    EXPECT_FALSE(FilePreferences(folder).HasKey("level"));
    Save("1");
    Save("2");
    EXPECT_EQ(files::Read(folder / "prefs.json.damaged-1"), "one");
    EXPECT_EQ(files::Read(folder / "prefs.json.bak.damaged-1"), "two");
}

TEST_F(FilePreferencesTest, AFlushThatFailsAtAnySystemCallLeavesAWholeFileAndIsTriedAgain)
{
    for (const bool dies : {false, true}) {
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
                EXPECT_GT(call, 16);
                break;
            }

            const bool isReported = host.TakeErrors("Input/output error") > 0;
            EXPECT_TRUE(host.HasLogged("Input/output error"));
            EXPECT_TRUE(host.FlushedString("level") == "new" || (isReported && host.FlushedString("level") == "old"));
            EXPECT_FALSE(host.HasLogged("set aside"));

            faulty.failingCall = 0;
            preferences.Flush();
            EXPECT_EQ(host.FlushedString("level"), "new");
        }
    }
}

} // namespace
} // namespace zelkor
