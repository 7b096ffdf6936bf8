/*
 * Plays the avatar event as a player would, through taps and waits, and compares the windows with
 * the saved profile. Keys pay for chests, chests give avatar parts, three parts open an avatar,
 * and the collections reef and court take turns by the week. The fixture wraps the recurring
 * steps: start with keys, open a chest, collect the reward and close the unlock windows, in that
 * order. Tests that span a restart put the first session into EarlierRun and then start the game
 * again on what it saved.
 */
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "engine/layout/ScrollView.h"
#include "engine/scene/AlphaGroup.h"
#include "meta/avatars/AvatarPartsListItem.h"
#include "meta/avatars/AvatarsChestLogic.h"
#include "meta/avatars/AvatarsDuplicateBtn.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/avatars/AvatarsMenuBtn.h"
#include "meta/avatars/AvatarsPanel.h"
#include "meta/avatars/CollectionAvatar.h"
#include "meta/avatars/album/AvatarStarterBundle.h"
#include "meta/avatars/album/AvatarsTabBehaviour.h"
#include "meta/avatars/album/MainAvatar.h"
#include "scheme/config/features/AvatarsData.h"
#include "support/GameTest.h"
#include "support/LevelDriver.h"
#include "ui/UI.h"
#include "ui/components/ProgressBar.h"
#include "ui/lang/LangText.h"

namespace zelkor {
namespace {

constexpr TimeSpan kWeek = 7 * 24h;

class AvatarEvent : public GameTest {
protected:
    static AvatarsPanel& Window() { return *UI::avatarsPanel.As<AvatarsPanel>(); }
    static const std::vector<std::string>& Order() { return AvatarsChestLogic::ShuffledAvatars("reef"); }
    static int Price() { return Cfg::avatars->keysToOpen; }

    // Writes the count straight into the profile, so no keys are spent and no chest is opened.
    static void Give(const std::string& avatar, int parts) { (*Profile::avatars.data->parts)[avatar] = parts; }

    void StartWithKeysFor(int chests)
    {
        // The announcement appears at this level and has to be closed before other buttons can be
        // tapped.
        game.StartWith({.level = 21}).WaitFor("AvatarsStartPanel/closeBtn").Tap("AvatarsStartPanel/closeBtn");
        AvatarsManager::SetKeys(chests * Price());
        game.Wait(100ms);
    }

    void CollectReward()
    {
        game.WaitFor("rewardCloseBtn").Tap("rewardCloseBtn");
        // The parts fly to the list after the tap, and unlock windows are looked for only once
        // that state has ended.
        game.WaitUntil([] { return Window().state != AvatarPanelState::Flying; });
    }

    /// Returns how many unlock windows followed.
    int DismissUnlocks()
    {
        int count = 0;
        // Closing one window may bring up the next, so two frames pass before isShow is read
        // again.
        for (; UI::avatarsUnlockPanel.isShow; ++count)
            game.Wait(500ms).Tap("AvatarsUnlockPanel/closeBtn").Frames(2);
        return count;
    }

    int OpenKeyChest()
    {
        game.Tap("AvatarsPanel/openBtn");
        CollectReward();
        return DismissUnlocks();
    }

    AvatarsTabBehaviour& OpenAlbum()
    {
        game.Tap("profileBtn").Wait(1s).Tap("ProfilePanel/avatarsBtn").Frames(2);
        return *AvatarsTabBehaviour::instance;
    }

    void ScrollToAndTap(const Component& control)
    {
        auto& scroll = AvatarsTabBehaviour::instance->GetNode().Get<ScrollView>();
        // Tries the place where the list stands first, then 1.0, 0.9 and so on down to 0.1. The
        // frame before each check lets the new position take effect. The last step sets 0 without
        // a check, and the tap below has to succeed there.
        for (int tenth = 10; tenth >= 0 && !game.Frame().CanTap(control.GetNode()); --tenth)
            scroll.SetNormalizedPosition({0, float(tenth) / 10});
        game.Tap(control.GetNode());
    }
};

TEST_F(AvatarEvent, RunsFromItsAnnouncementThroughEveryPrizeToTheNextCollection)
{
    const std::string firstAvatar = EarlierRun([&] {
        game.StartWith({.level = 19});
        EXPECT_FALSE(game.Sees("avatarsBtn"));
        // The top row lacks one cell, which the single block fills at column 4, and one red gem is
        // the whole goal, so one drop wins the level.
        const LevelData oneLine = MakeLevel({"Rrrr ", "G    "}, {"s1"}, {{"gem_red", 0, 1}});
        Cfg::avatars->keysOnLevel = {3};
        LevelDriver play(game);
        play.Adventure(oneLine).Drop(0, 4, 0);
        game.WaitFor("AvatarsStartPanel/closeBtn").Tap("AvatarsStartPanel/closeBtn");
        // The level that brings the announcement gives no keys yet; the next one gives the 3 set
        // above.
        EXPECT_EQ(AvatarsManager::GetKeysCount(), 0);

        // The next level's keys complete the price, and the window opens by itself.
        AvatarsManager::SetKeys(Price() - 3);
        play.Adventure(oneLine).Drop(0, 4, 0);
        game.WaitFor("AvatarsPanel/openBtn").Tap("AvatarsPanel/openBtn");
        CollectReward();
        game.Wait(500ms).Tap("AvatarsUnlockPanel/selectBtn");
        return Order().front();
    });

    game.JumpClock(24h).Start().Wait(1s).Tap("WheelPanel/closeBtn");
    ASSERT_TRUE(AvatarsManager::IsActivePhase());
    EXPECT_EQ(Profile::settings.data->avatar, firstAvatar);
    EXPECT_EQ(Profile::avatars.GetCollectionPartsCount("reef"), 4);

    // Starts at one for the avatar that the earlier run unlocked.
    int unlocks = 1;
    // The bound of 100 ends the test with a failed count, not an endless loop, should the
    // collection never complete.
    for (int chests = 0; chests < 100 && !AvatarsManager::IsCompleted(); ++chests) {
        // With enough duplicates the keys are set to 0, so that the duplicate chest is the one to
        // open; otherwise the keys pay for exactly one ordinary chest.
        const bool hasDuplicates = AvatarsManager::GetDuplicatesCount() >= Cfg::avatars->duplicatesToOpen;
        AvatarsManager::SetKeys(hasDuplicates ? 0 : Price());
        game.Tap("avatarsBtn").Tap(hasDuplicates ? "duplicateBtn" : "AvatarsPanel/openBtn");
        CollectReward();
        unlocks += DismissUnlocks();
        if (!UI::avatarsFinishPanel.isShow)
            game.Tap("AvatarsPanel/backBtn");
    }
    // The collection has 36 parts at three to an avatar, which makes 12; the main avatar, reef13,
    // comes with the finish window instead.
    EXPECT_EQ(unlocks, 12);
    EXPECT_NE(game.Get("collectionLabel").Get<LangText>().GetText().find("Coral Reef"), std::string::npos);

    game.Wait(500ms).Tap("AvatarsFinishPanel/selectBtn").Frames(2);
    EXPECT_EQ(Profile::settings.data->avatar, "reef13");
    EXPECT_FALSE(UI::avatarsPanel.isShow);
    EXPECT_FALSE(AvatarsManager::IsActive());
    EXPECT_FALSE(game.Sees("avatarsBtn"));

    game.JumpClock(kWeek);
    // The menu is closed and shown again so that it announces the new collection.
    UI::mainMenuPanel.Close();
    UI::mainMenuPanel.Show();
    game.WaitFor("AvatarsStartPanel/closeBtn").Tap("AvatarsStartPanel/closeBtn").Tap("avatarsBtn");
    EXPECT_EQ(Window().header->GetText(), "Fairy-Tale Court");
    EXPECT_EQ(Window().mainAvatarBar->current, 0);
}

TEST_F(AvatarEvent, ClosingTheGameWhileAChestOpensKeepsItsPartsAndTheSpareKeysForTheNextTurn)
{
    EarlierRun([&] {
        StartWithKeysFor(2);
        // The second tap comes while the first chest is opening and must not pay again. The
        // session ends 200 ms later, before the reward is collected.
        game.Tap("avatarsBtn").Tap("openBtn").Tap("openBtn").Wait(200ms);
    });
    EarlierRun([&] {
        game.JumpClock(kWeek).Start();
        EXPECT_EQ(AvatarsManager::GetCollectionName(), "court");
        // Keys belong to their collection: court has none, while the spare ones for reef wait for
        // its next turn.
        EXPECT_EQ(AvatarsManager::GetKeysCount(), 0);
    });

    game.JumpClock(kWeek).Start();
    EXPECT_EQ(AvatarsManager::GetCollectionName(), "reef");
    EXPECT_EQ(AvatarsManager::GetKeysCount(), Price());
    EXPECT_EQ(Profile::avatars.GetCollectionPartsCount("reef"), 4);
}

TEST_F(AvatarEvent, PartsShowAsTheyLandAndASecondTapSendsThemNowhere)
{
    StartWithKeysFor(1);
    game.Tap("avatarsBtn").Wait(1s).Tap("openBtn").Wait(900ms);
    EXPECT_FALSE(game.Sees("rewardOverlay"));
    EXPECT_EQ(host.audio.Count("Sounds/chestOpen"), 1);

    game.WaitFor("rewardCloseBtn").Tap("rewardCloseBtn").Tap("rewardCloseBtn");
    const AvatarPartsListItem& first = *Window().list->Find(Order()[0]);
    const AvatarPartsListItem& second = *Window().list->Find(Order()[1]);
    // The parts are already won, but the list shows them only as they land: first three for one
    // avatar, then one for the next.
    EXPECT_EQ(first.avatar->state, AvatarState::Unknown);
    game.WaitUntil([&] { return first.count == 3; });
    EXPECT_EQ(second.count, 0);
    // A tap in mid-flight must neither restart the flight nor drop the part still on its way.
    game.Wait(800ms).Tap("rewardCloseBtn");
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(second.avatar->state, AvatarState::Progressed);

    game.Wait(2s);
    EXPECT_EQ(DismissUnlocks(), 1);
    EXPECT_EQ(Window().state, AvatarPanelState::Calm);
    EXPECT_EQ(Window().mainAvatarBar->current, 4);
}

TEST_F(AvatarEvent, AChestThatOpensTwoAvatarsPresentsBothBeforeTheNextChest)
{
    StartWithKeysFor(2);
    Cfg::avatars->pool = {2};
    // Each of the two lacks one part, so a single chest can complete both.
    Give(Order()[0], 2);
    Give(Order()[1], 2);
    game.Tap("avatarsBtn");
    game.Tap("AvatarsPanel/openBtn");
    CollectReward();
    game.Wait(500ms).Tap("AvatarsUnlockPanel/closeBtn").Frames(2);
    // The first unlock window is closed, but the state stays until the second avatar has been
    // presented.
    EXPECT_EQ(Window().state, AvatarPanelState::UnlockAvatar);
    EXPECT_EQ(DismissUnlocks(), 1);
    EXPECT_EQ(Window().state, AvatarPanelState::Ready);
}

TEST_F(AvatarEvent, OneShowingOffersThreeChestsAndNoDuplicateChestMeanwhile)
{
    StartWithKeysFor(4);
    AvatarsManager::SetDuplicates(5);
    game.Tap("avatarsBtn");
    // Fires the handler directly, so the refusal must be its own and not due to a button that
    // cannot be reached.
    Window().duplicateBtn->onTap.Fire();
    EXPECT_EQ(AvatarsManager::GetDuplicatesCount(), 5);

    for (int chest = 0; chest < 3; ++chest)
        OpenKeyChest();
    // Keys for a fourth chest are left, yet the window offers no more until it is closed and
    // opened again.
    EXPECT_EQ(Window().state, AvatarPanelState::Calm);
    game.Tap("rulesBtn").Wait(500ms).Tap("AvatarsRulesPanel/closeBtn").Tap("backBtn").Tap("avatarsBtn");
    EXPECT_EQ(Window().state, AvatarPanelState::Ready);
}

TEST_F(AvatarEvent, TheWindowAndTheAnnouncementLeadToTheLevel)
{
    StartWithKeysFor(0);
    for (Panel* window : {&UI::avatarsPanel, &UI::avatarsStartPanel}) {
        UI::mainMenuPanel.Show();
        window->Show();
        game.Wait(500ms).Tap("continueBtn");
        EXPECT_TRUE(UI::levelPanel.isShow);
        EXPECT_FALSE(window->isShow || UI::mainMenuPanel.isShow);
        UI::levelPanel.Close();
    }
}

TEST_F(AvatarEvent, TheButtonRefusesOfflineAndLeavesWhenTimeIsUp)
{
    StartWithKeysFor(0);
    AvatarsManager::AddKeys(3);
    const auto& button = game.Get("avatarsBtn").Get<AvatarsMenuBtn>();
    EXPECT_EQ(button.keysLabel->GetText(), fmt::format("3/{}", Price()));

    host.device.isNetworkReachable = false;
    game.Wait(2s).Tap("avatarsBtn");
    EXPECT_EQ(button.container->alpha, 0.5f);
    EXPECT_TRUE(UI::alertPanel.isShow);
    EXPECT_FALSE(UI::avatarsPanel.isShow);

    // Jumps to 3 seconds before the end and lets 5 pass, so the event runs out while the button is
    // on screen.
    game.JumpClock(AvatarsManager::GetEndTime() - host.clock.Now() - 3s).Wait(5s);
    EXPECT_FALSE(game.Sees("avatarsBtn"));
}

TEST_F(AvatarEvent, TheAlbumFoldsAndOffersOnlyWhatIsOpen)
{
    StartWithKeysFor(0);
    // Seven avatars with 3 parts and one with 2 make 21 + 2 = 23 of 36.
    for (int number = 1; number <= 8; ++number)
        Give(fmt::format("reef{}", number), number < 8 ? 3 : 2);
    for (const std::string& avatar : ProfileAvatars::AvatarsOf("court"))
        Give(avatar, 3);
    const AvatarsTabBehaviour& album = OpenAlbum();
    const AvatarCollectionItem& reef = *album.list->items.at(0);
    const AvatarCollectionItem& court = *album.list->items.at(1);
    EXPECT_EQ(reef.progressBar->label->GetText(), "23/36");
    EXPECT_EQ(reef.mainAvatar->GetNode().Size().y, 190);
    EXPECT_EQ(court.mainAvatar->GetNode().Size().y, 250);

    const AvatarPartsListItem& owl = *album.starterBundle->list->Find("owl");
    ScrollToAndTap(owl);
    // The main avatar of the unfinished collection takes the tap but not the selection, so owl
    // stays chosen.
    ScrollToAndTap(*reef.mainAvatar);
    EXPECT_EQ(Profile::settings.data->avatar, "owl");
    ScrollToAndTap(*court.mainAvatar);
    EXPECT_TRUE(court.mainAvatar->selected->IsActive());
    EXPECT_TRUE(owl.selectBtn->IsActive());

    EXPECT_FALSE(reef.avatarsContainer->IsActive());
    ScrollToAndTap(*album.starterBundle->toggleBtn);
    ScrollToAndTap(*reef.openBtn);
    EXPECT_FALSE(owl.GetNode().IsActiveInScene());
    EXPECT_EQ(reef.arrow->Rotation(), 180);
    ScrollToAndTap(*reef.list->Find("reef7"));
    // reef8 has two of its three parts, so the tap leaves reef7 selected.
    ScrollToAndTap(*reef.list->Find("reef8"));
    EXPECT_EQ(Profile::settings.data->avatar, "reef7");
}

TEST_F(AvatarEvent, TheAlbumLeadsToTheEventAndShowsWhatWasWonThere)
{
    StartWithKeysFor(1);
    // The album stays open under the event window, and this same object must show the four new
    // parts on return.
    const AvatarsTabBehaviour& album = OpenAlbum();
    game.Tap("showBtn");
    OpenKeyChest();
    game.Tap("backBtn").Frames(2);
    EXPECT_EQ(album.list->items.at(0)->progressBar->current, 4);

    game.JumpClock(kWeek).Wait(2s);
    EXPECT_FALSE(game.Sees("showBtn"));
}

} // namespace
} // namespace zelkor
