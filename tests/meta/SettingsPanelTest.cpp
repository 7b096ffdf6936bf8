/*
 * Opens the settings window from the menu and checks its switches, links and version line. A
 * switch changes the sound, music or haptics at once, while the profile receives the new values
 * when the window closes. Effects are read from the fake host (`host.audio`, `host.haptics`,
 * `host.ads`, `host.device`), stored values from `Stored()`. Deployment and device facts are set
 * before the game starts.
 */
#include "meta/settings/SettingsPanel.h"

#include <gmock/gmock.h>

#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "cheats/admin/Admin.h"
#include "engine/graphics/Image.h"
#include "engine/io/Resources.h"
#include "engine/platform/Deployment.h"
#include "engine/text/Label.h"
#include "support/GameTest.h"
#include "support/Menus.h"
#include "ui/UI.h"
#include "ui/components/TapHandler.h"

namespace zelkor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SettingsPanelTest : public GameTest {
protected:
    Driver& Open() { return game.Tap("settingsBtn").Wait(1s); }
    // Needs at least one voice to have been played, since `back()` on an empty list is undefined.
    float LastGain() const { return host.audio.voices.back()->gain; }
    static const ProfileSettingsData& Stored() { return *Profile::settings.data; }
};

TEST_F(SettingsPanelTest, SwitchesActAtOnceAndAreStoredOnClosing)
{
    StartInMenu(game, {.level = 3});
    Open().Tap("soundBtn");
    EXPECT_EQ(LastGain(), 0);
    EXPECT_TRUE(Stored().sound);
    game.Tap("soundBtn");
    EXPECT_GT(LastGain(), 0);

    host.haptics.played.clear();
    // The taps switch haptics off, on and off again. Only switching on gives a pulse, hence one
    // entry, and haptics end up off.
    game.Tap("hapticsBtn").Tap("hapticsBtn").Tap("hapticsBtn");
    EXPECT_THAT(host.haptics.played, ElementsAre(Haptic::Default));

    game.Tap("soundBtn").Tap("SettingsPanel/closeBtn");
    EXPECT_FALSE(Stored().sound || Stored().haptics);
    EXPECT_TRUE(Stored().music);
    // Ads are muted once both sound and music are off; here music is still on.
    EXPECT_FALSE(host.ads.isMuted);

    Open().Tap("musicBtn");
    EXPECT_EQ(host.audio.Music()->gain, 0);
    // A tap outside the window closes it and stores the switches, just like the close button.
    game.TapAt({0, 900});
    EXPECT_FALSE(UI::settingsPanel.isShow);
    EXPECT_TRUE(host.ads.isMuted);
}

TEST_F(SettingsPanelTest, ASwitchSurvivesQuittingWithTheWindowOpen)
{
    EarlierRun([&] {
        StartInMenu(game, {.level = 3});
        // The run ends with the window still open, so the value must be stored without a close.
        Open().Tap("musicBtn");
    });
    game.Start().Wait(1s);
    Open();
    const auto& window = *UI::settingsPanel.As<SettingsPanel>();
    EXPECT_EQ(window.musicImage->GetSprite(), window.musicOffSprite);
    EXPECT_EQ(window.soundImage->GetSprite(), window.soundOnSprite);
}

TEST_F(SettingsPanelTest, AsShippedItOffersTheGamesOwnPrivacyPageAndNoMail)
{
    StartInMenu(game, {.level = 3});
    Open().Tap("privacyBtn").Tap("versionBtn");
    // A single address proves that tapping the version line opens nothing outside debug mode.
    ASSERT_EQ(host.device.openedUrls.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(Resources::Locate(host.device.openedUrls[0])));
    EXPECT_FALSE(game.Sees("writeBtn") || game.Sees("gdprBtn"));
    EXPECT_EQ(game.Text("version"), "Version 1.0.0");
    EXPECT_TRUE(host.ads.IsBannerShown());
    EXPECT_TRUE(game.Tap("langBtn").Sees("LanguagePanel"));
}

TEST_F(SettingsPanelTest, ItFollowsTheDeploymentAndThePlatform)
{
    Deployment::current.privacyPage = "https://example.org/privacy";
    Deployment::current.supportMail = "help@example.org";
    host.ads.isGdprRegion = true;
    host.device.facts.platform = "amazon";
    StartInMenu(game, {.level = 3});
    Open().Tap("privacyBtn").Tap("writeBtn").Tap("gdprBtn");

    // The mail text is percent-encoded, so "Level: 3" appears as "Level%3a%203" and a line break
    // as "%0a".
    EXPECT_THAT(host.device.openedUrls,
                ElementsAre("https://example.org/privacy",
                            AllOf(StartsWith("mailto:help@example.org?subject=Zelkor"), HasSubstr("%201.0.0%0a"),
                                  HasSubstr("%20amazon%20"), HasSubstr(host.device.facts.deviceId),
                                  HasSubstr("Test%20Model"), HasSubstr("Level%3a%203"))));
    EXPECT_EQ(host.ads.consentDialogs, 1);
    EXPECT_FALSE(game.Sees("hapticsBtn"));
}

TEST_F(SettingsPanelTest, InDebugModeTheVersionLineTradesTheBannerForTheConsole)
{
    StartInMenu(game, {.level = 3, .debug = true});
    Open();
    // Fires the tap signal directly instead of tapping through the driver. The banner stays hidden
    // until the console reports that it has closed.
    UI::settingsPanel.As<SettingsPanel>()->versionBtn->onTap.Fire();
    EXPECT_FALSE(host.ads.IsBannerShown());
    Admin::onHide.Fire();
    EXPECT_TRUE(host.ads.IsBannerShown());
}

} // namespace
} // namespace zelkor
