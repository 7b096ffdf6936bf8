// What the player is told when the game's saves stop reaching the disk, and what a damaged save still keeps.

#include <cerrno>

#include <gmock/gmock.h>

#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/features/TutorialProgress.h"
#include "engine/graphics/Image.h"
#include "engine/io/Files.h"
#include "host/system/HostJson.h"
#include "meta/tutorial/TutorialManager.h"
#include "support/GameTest.h"
#include "support/LevelDriver.h"
#include "ui/UI.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {
namespace {

/// Has no room while it is full, as a real disk may for a while.
class FullDisk final : public Disk {
public:
    bool isFull = false;

private:
    ssize_t Write(int descriptor, std::string_view bytes) override
    {
        if (!isFull)
            return Disk::Write(descriptor, bytes);
        errno = ENOSPC;
        return -1;
    }
};

class SavesJourney : public GameTest {
protected:
    SavesJourney() { host.ReopenPreferences(disk); }

    /// Wins a coin, so that the save has changed since the start's own flush, then pauses, which flushes, and resumes.
    void PauseAndResume()
    {
        Profile::items.AddItem("bucks", 1);
        game.Pause().Resume().Wait(1s);
    }

    /// What the alert says, and closes it; empty when there is none. Another alert may come at once in its place.
    std::string ReadAndCloseTheAlert()
    {
        if (!game.Sees("AlertPanel"))
            return {};
        const std::string text = game.Text("AlertPanel/title") + ": " + game.Text("AlertPanel/textLabel");
        const Handle<PanelBehaviour> read = UI::alertPanel.behaviour;
        game.Tap("AlertPanel/btn").WaitUntil([&] { return !read; });
        return text;
    }

    /// The drawing above the text of the open alert.
    std::string AlertPicture() const { return game.Get("AlertPanel/picture").Get<Image>().GetSprite()->path; }

    FullDisk disk;
};

TEST_F(SavesJourney, ThePlayerIsToldOnceThatProgressCannotBeSavedAndWhyAndOnceThatItIsSavedAgain)
{
    game.StartWith({.level = 30});
    disk.isFull = true;
    PauseAndResume();
    EXPECT_EQ(AlertPicture(), "UI/Alert/Puzzled");
    EXPECT_EQ(ReadAndCloseTheAlert(),
              "Not saved: Your progress cannot be saved: No space left on device. The game keeps "
              "trying.");
    PauseAndResume();
    EXPECT_EQ(ReadAndCloseTheAlert(), "");
    ExpectError("No space left on device");

    disk.isFull = false;
    PauseAndResume();
    EXPECT_EQ(AlertPicture(), "UI/Alert/Glad");
    EXPECT_EQ(ReadAndCloseTheAlert(), "Saved: Your progress is being saved again.");
    PauseAndResume();
    EXPECT_EQ(ReadAndCloseTheAlert(), "");
}

TEST_F(SavesJourney, NewsThatComesWhileAnAlertIsOpenIsToldAsSoonAsItCloses)
{
    game.StartWith({.level = 30});
    disk.isFull = true;
    PauseAndResume();
    disk.isFull = false;
    PauseAndResume();
    EXPECT_THAT(ReadAndCloseTheAlert(), testing::StartsWith("Not saved"));
    ExpectError("No space left on device");
    EXPECT_THAT(ReadAndCloseTheAlert(), testing::StartsWith("Saved"));
}

// The tutorial leaves a new player no reason to pause, so news that waited for a pause, a menu or the close would
// come only when it is too late.
TEST_F(SavesJourney, ANewPlayerOnAFullDiskIsToldOverTheTutorialWithNoPauseAndPlaysOn)
{
    disk.isFull = true;
    game.Start();
    ASSERT_TRUE(TutorialManager::isTutorial);
    game.WaitUntil([&] { return game.Sees("AlertPanel"); }, 3s);
    ExpectError("No space left on device");

    EXPECT_EQ(ReadAndCloseTheAlert(),
              "Not saved: Your progress cannot be saved: No space left on device. The game keeps trying.");
    EXPECT_EQ(PanelManager::GetTopPanel(), &UI::levelPanel);
    LevelDriver(game).Drop(1, 3, 4);
    game.Wait(2s);
    EXPECT_EQ(Profile::tutorial.data->step, 3);
    EXPECT_EQ(ReadAndCloseTheAlert(), "");
}

class DamagedSaveJourney : public GameTest {
protected:
    const std::filesystem::path folder = host.device.DataFolder();
};

TEST_F(DamagedSaveJourney, AnEntryOfAnotherKindInASaveWithNoBackupCostsOnlyItself)
{
    const int bucks = std::stoi(EarlierRun([&] {
        game.StartWith({.level = 185, .items = {{"bucks", 500}}});
        return std::to_string(game.Items("bucks"));
    }));
    auto values = ParsePreferences(files::Read(folder / "prefs.json").value())->values;
    ASSERT_TRUE(values.erase("tests"));
    const std::string rest = FormatPreferences(values);

    for (const std::string value : {"null", "true", "7.5", R"(["a"])", R"({"tests":{}})"}) {
        SCOPED_TRACE(value);
        const std::string text = R"({"tests":)" + value + "," + rest.substr(rest.find('{') + 1);
        files::Replace(folder / "prefs.json", text);
        std::filesystem::remove(folder / "prefs.json.bak");
        EarlierRun([&] {
            host.ReopenPreferences();
            game.Start();
            ExpectError(R"("tests" holds neither a text nor an integer)");
            EXPECT_EQ(Profile::adventure.data->currentLevel, 185);
            EXPECT_EQ(game.Items("bucks"), bucks);
        });
        EXPECT_EQ(files::Read(folder / "prefs.json.damaged-1"), text);
        std::filesystem::remove(folder / "prefs.json.damaged-1");
    }
}

} // namespace
} // namespace zelkor
