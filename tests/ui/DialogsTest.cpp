/*
 * Runs the alert, reward and language dialogs on a bare stage and steps the clock through their
 * animations. Rewards start with Give, which opens the panel or queues behind the one showing; the
 * tests then wait and compare the profile's counts before and after the moment of credit.
 * AddCounters is called where a reward should have a counter to fly to. Pausing the game flushes
 * the preferences, which lets a test read what was saved from disk.
 */
#include <gmock/gmock.h>

#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfileSettings.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Canvas.h"
#include "engine/text/Label.h"
#include "meta/profile/ProfileButton.h"
#include "meta/wallet/WalletBehaviour.h"
#include "support/BareStage.h"
#include "support/GameTest.h"
#include "templates/wallet/WalletTemplate.h"
#include "ui/UI.h"
#include "ui/dialogs/AlertPanel.h"
#include "ui/dialogs/GiveItemPanel.h"
#include "ui/dialogs/LanguagePanel.h"
#include "ui/lang/Lang.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {
namespace {

struct DialogsTest : GameTest {
    // The stage member is initialised before this body runs, so the profile is loaded after the
    // launch. The counts are set to zero so that the tests can expect exact totals.
    DialogsTest()
    {
        Profile::settings.LoadLocal();
        Profile::items.LoadLocal();
        for (const char* item : {"bucks", "lifes", "warehouse"})
            Profile::items.SetCount(item, 0);
    }

    static void Give(std::string item, int count) { GiveItemPanel::Show(item, count, "wheel_free", "earned"); }

    void AddCounters()
    {
        Profile::events.LoadLocal();
        stage.AddChild("wallet", [](Node& root) { Wallet(root.SetPosition({100, 800})); });
        stage.AddChild("profileBtn", [](Node& root) {
            root.SetPosition({-400, 800}).Add<ProfileButton>().notificationMark = &root.AddChild();
        });
        game.Frame();
        WalletBehaviour::instances.front()->GetNode().SetActive(true);
    }

    Node& stage = BareStage::Launch();
};

TEST_F(DialogsTest, AnAlertLeavesOnlyByItsButtonAndIgnoresASecond)
{
    int taps = 0;
    AlertPanel::Show("first", "header", "Retry", {WholeRun(), [&] { ++taps; }});
    AlertPanel::Show("second");
    // Neither the back button nor a tap beside the panel may close the alert. The texts checked
    // next also show that the second alert did not replace the first.
    game.Wait(400ms).Back().TapAt({0, 900});
    EXPECT_EQ(game.Text("title") + game.Text("textLabel"), "headerfirst");
    EXPECT_EQ(game.Get("btn").FindBelow<Label>()->Text(), "Retry");
    game.Tap("btn");
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(UI::alertPanel.isShow);

    // Shown without a header or a button text, so anything left over from the first alert would
    // appear here.
    AlertPanel::Show("plain");
    EXPECT_FALSE(game.Sees("title"));
    EXPECT_EQ(game.Get("btn").FindBelow<Label>()->Text(), "OK");
}

TEST_F(DialogsTest, AnAlertStaysOnTopOfARewardThatComesAfterIt)
{
    AlertPanel::Show("news");
    Give("bucks", 10);
    game.Wait(400ms);
    EXPECT_EQ(PanelManager::GetTopPanel(), &UI::alertPanel);
    EXPECT_GT(game.Get("AlertPanel").Get<Canvas>().sortOrder, game.Get("GiveItemPanel").Get<Canvas>().sortOrder);
    // Both panels have a button, so the path names the one meant. Closing the alert must leave the
    // reward below it open.
    game.Tap("AlertPanel/btn");
    EXPECT_FALSE(UI::alertPanel.isShow);
    EXPECT_TRUE(UI::giveItemPanel.isShow);
}

TEST_F(DialogsTest, ARewardWithNoCounterIsCreditedAfterThreeSeconds)
{
    Give("bucks", 12345);
    EXPECT_EQ(game.Text("countLabel"), "12 345");
    // The two waits bracket the moment of credit: nothing at 2.9 seconds, the whole count at 3.1.
    game.Wait(2900ms);
    EXPECT_EQ(game.Items("bucks"), 0);
    game.Wait(200ms);
    EXPECT_EQ(game.Items("bucks"), 12345);
    EXPECT_FALSE(UI::giveItemPanel.isShow);
}

TEST_F(DialogsTest, RewardsFlyToTheirCountersAndAreCreditedAsTheyLand)
{
    AddCounters();
    Give("bucks", 50);
    // Just before landing: the icon is within 5 units of the counter, yet nothing is credited. The
    // wait of 100 ms below passes the landing, so the credit falls between 3.94 and 4.04 seconds.
    game.Wait(3940ms);
    const Vec2 counter = WalletBehaviour::instances.front()->bucksIcon->GetNode().WorldPosition();
    EXPECT_NEAR(glm::distance(game.Get("GiveItemPanel/icon").WorldPosition(), counter), 0, 5);
    // While the reward flies, the counter is raised in the sorting order and cannot be tapped.
    // After the landing its order is back at 0.
    EXPECT_EQ(game.Get("bucksBtn").AppearanceUnder({}).sortOrder, 22);
    EXPECT_FALSE(game.CanTap("bucksBtn"));
    EXPECT_EQ(game.Items("bucks"), 0);
    game.Wait(100ms);
    EXPECT_EQ(game.Items("bucks"), 50);
    EXPECT_EQ(host.audio.Count("Sounds/bucksReceived"), 1);
    EXPECT_EQ(game.Get("bucksBtn").AppearanceUnder({}).sortOrder, 0);

    Give("warehouse", 2);
    game.Wait(4100ms);
    EXPECT_TRUE(game.Sees("profileBtn/placeEffect"));

    Give("warehouse", 1);
    // The counter vanishes while its reward is on the way. The count must still arrive: 2 from
    // before and 1 now make 3.
    game.Get("profileBtn").Destroy();
    game.Wait(4100ms);
    EXPECT_EQ(game.Items("warehouse"), 3);
}

TEST_F(DialogsTest, RewardsThatComeTogetherAreShownInTurnAndCreditedOnce)
{
    Give("bucks", 1);
    Give("bucks", 20);
    Give("bucks", 300);
    // Each reward takes about 3 seconds, so a wait of 3100 ms ends one and brings up the next. The
    // amounts use separate digits, so the total of 321 exposes a fault: crediting the first twice
    // would give 322, losing the second 301.
    for (const char* count : {"1", "20", "300"}) {
        EXPECT_EQ(game.Text("countLabel"), count);
        game.Wait(3100ms);
    }
    EXPECT_FALSE(UI::giveItemPanel.isShow);
    EXPECT_EQ(game.Items("bucks"), 321);
}

TEST_F(DialogsTest, ARewardSurvivesAPauseAnEarlyCloseAndAMissingPicture)
{
    Give("bucks", 777);
    game.Wait(1s).Pause();
    // One second in, the reward is not yet credited, but the pause has already written it to disk,
    // so a process that ends here does not lose it.
    EXPECT_THAT(host.FlushedString("storage").value_or(""), testing::HasSubstr("777"));
    game.Resume().Wait(3s);
    EXPECT_EQ(game.Items("bucks"), 777);

    Give("lifes", 2);
    UI::giveItemPanel.Close();
    // Showing an unknown item throws, but its count is recorded all the same and credited below,
    // as is the reward whose panel was closed early.
    EXPECT_THROW(Give("unheardOf", 3), Error);
    game.Wait(4s);
    EXPECT_EQ(game.Items("lifes"), 2);
    EXPECT_EQ(game.Items("unheardOf"), 3);
    EXPECT_FALSE(UI::giveItemPanel.isShow);
}

TEST_F(DialogsTest, ALanguageTakesEffectOnceConfirmedAndLonglishIsNeverSaved)
{
    UI::languagePanel.Show();
    std::vector<std::string> offered;
    for (const LangSelector& language : UI::languagePanel.As<LanguagePanel>()->list->data)
        offered.push_back(language.code);
    // Longlish is tapped further down only after the debug setting is switched on.
    EXPECT_EQ(offered, ProfileSettings::availableLangs);

    game.Wait(400ms).Tap("ru");
    EXPECT_TRUE(game.Sees("ru/checkMark") && !game.Sees("en/checkMark"));
    // Tapping a language moves the check mark alone; the current language changes after the
    // confirming button and a frame.
    EXPECT_EQ(Lang::GetCode(), "en");
    game.Tap("okBtn").Frame();
    EXPECT_EQ(Lang::GetCode(), "ru");

    Profile::settings.data->debug = true;
    UI::languagePanel.Show();
    game.Wait(400ms).Tap("longlish").Tap("okBtn").Pause();
    EXPECT_EQ(Lang::GetCode(), "longlish");
    // The quotes make the search match a whole JSON string. The saved language is still the one
    // confirmed before, although longlish is in use.
    EXPECT_THAT(host.FlushedString("settings").value_or(""), testing::HasSubstr("\"ru\""));
}

} // namespace
} // namespace zelkor
