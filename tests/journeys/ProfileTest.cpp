/*
 * Drives the profile window and its editor from the main menu and compares what they show with
 * what the profile stores. The fixture's helpers open the profile from the menu and the editor
 * from the profile, in that order, and the profile stays open when the editor closes. Some tests
 * change the profile directly, either before opening the window or while it is open, to see
 * whether it keeps up. Saving is checked by ending one run of the game and starting another on the
 * same data.
 */
#include "app/profile/Profile.h"

#include "app/Cfg.h"
#include "app/profile/AchievementsProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/features/ProfileAvatars.h"
#include "core/json/JsonUtils.h"
#include "engine/graphics/RawImage.h"
#include "engine/text/Label.h"
#include "engine/text/TextField.h"
#include "meta/bank/BundleItemList.h"
#include "meta/profile/AchievementList.h"
#include "meta/profile/EditProfilePanel.h"
#include "meta/profile/Notifications.h"
#include "meta/profile/ProfilePanel.h"
#include "scheme/config/MainConfigData.h"
#include "support/GameTest.h"
#include "support/Menus.h"
#include "ui/components/ProgressBar.h"
#include "ui/lang/LangText.h"

namespace zelkor {
namespace {

class ProfileJourney : public GameTest {
protected:
    // The level and item counts matter to the tests below: the item list expects 5 lifes and 2 of
    // the rotator.
    void Start() { StartInMenu(game, {.level = 10, .items = {{"lifes", 5}, {"rotator", 2}}}); }
    Driver& OpenProfile() { return game.Tap("profileBtn").Wait(1s); }
    Driver& OpenEditor() { return game.Tap("editBtn").Wait(1s); }

    // Moves the cursor to the end, deletes as many letters as "Player" has, six, and types the new
    // name. The field must hold that default name; a longer one would keep its beginning.
    void Rename(const std::string& name)
    {
        game.Tap("nicknameLabel").PressKey({.key = Key::End});
        for (std::size_t letter = 0; letter < std::string_view("Player").size(); ++letter)
            game.PressKey({.key = Key::Backspace});
        game.Type(name);
    }

    // Looks the picture up on the menu's profile button at each call, so a test can ask again
    // after a change. It is a check outside the profile window itself.
    const RawImage& ButtonPicture() const { return game.Get("profileBtn/image").Get<RawImage>(); }
};

TEST_F(ProfileJourney, ANewNameAndAvatarShowAtOnceAndSurviveARestart)
{
    // Shared by both runs. The nickname is read from the profile window, so that has to be open
    // first.
    const auto expectChanged = [&] {
        EXPECT_EQ(game.Text("nickname"), "Алёна Zed");
        EXPECT_EQ(ButtonPicture().GetSprite(), &Sprite::Get("UI/Profile/Avatars/owl"));
    };
    // The whole run of the game happens inside the lambda. What the later Start shows can then
    // come only from what was saved.
    EarlierRun([&] {
        Start();
        OpenProfile();
        OpenEditor();
        EXPECT_TRUE(game.Sees("default/selected"));
        Rename("Алёна Zed");
        game.Tap("EditProfilePanel/owl");
        EXPECT_TRUE(game.Sees("owl/selected"));
        // Choosing one avatar must take the mark off the other.
        EXPECT_FALSE(game.Sees("default/selected"));
        game.Tap("saveBtn").Wait(1s);
        EXPECT_FALSE(game.Sees("EditProfilePanel"));
        expectChanged();
    });

    // Started without options, so no level, items or name are set up that could hide a lost save.
    game.Start().Wait(1s);
    OpenProfile();
    expectChanged();
}

TEST_F(ProfileJourney, ASavedNameLongerThanTheEditorTakesShowsAsFarAsTheEditorWouldHaveTakenIt)
{
    ProfileSettingsData settings;
    // The beginning is 10 characters but 15 bytes in UTF-8, as each of the five Cyrillic letters
    // takes two. Six z's after it make 16 characters, so the limit counts characters: a cut at 16
    // bytes would leave a single z. The huge tail also shows that an oversized save does not hang
    // the window.
    settings.nickname = "Алёна Zed " + std::string(10'000'000, 'z');
    // Written before the game starts, because the name has to arrive by loading and not through
    // the editor, which would have cut it.
    JsonUtils::SavePref("settings", settings);
    Start();
    OpenProfile();
    EXPECT_EQ(game.Text("nickname"), "Алёна Zed zzzzzz");
    OpenEditor();
    EXPECT_EQ(game.Get("nicknameLabel").Get<TextField>().Text(), "Алёна Zed zzzzzz");
}

TEST_F(ProfileJourney, LeavingTheEditorWithoutSavingChangesNothing)
{
    Start();
    OpenProfile();
    // One pass closes the editor with its button, the other with a tap elsewhere. The second pass
    // also needs the field to be back at "Player", or Rename would delete the wrong letters.
    for (const bool byButton : {true, false}) {
        OpenEditor();
        Rename("Nobody");
        game.Tap("EditProfilePanel/cat");
        if (byButton)
            game.Tap("EditProfilePanel/closeBtn");
        else
            game.TapAt(game.Get("profileBtn").WorldPosition());
        EXPECT_FALSE(game.Wait(1s).Sees("EditProfilePanel"));
        // Read from the stored settings and not from the window, so a change kept without being
        // shown would be caught too.
        EXPECT_EQ(*Profile::settings.data->nickname, "Player");
        EXPECT_EQ(*Profile::settings.data->avatar, "default");
    }
}

TEST_F(ProfileJourney, AWonAvatarFollowsTheBuiltInOnesAndCanBeWorn)
{
    Start();
    Profile::avatars.AddPart("reef", "reef2", 100, true, false);
    OpenProfile();
    OpenEditor();
    std::vector<std::string> offered = *Cfg::main->defaultAvatars;
    offered.push_back("reef2");
    // Compares the order as well as the content: the built-in avatars come first as configured,
    // and the won one is last.
    EXPECT_EQ(EditProfilePanel::instance->list->data, offered);

    game.Tap("EditProfilePanel/reef2").Tap("saveBtn").Wait(1s);
    // A won avatar is shown as a bare texture, so the sprite must be gone. Going back to a
    // built-in one below has to set a sprite again.
    EXPECT_EQ(ButtonPicture().GetSprite(), nullptr);
    EXPECT_NE(ButtonPicture().GetTexture(), nullptr);

    OpenEditor().Tap("EditProfilePanel/frog").Tap("saveBtn").Wait(1s);
    EXPECT_EQ(ButtonPicture().GetSprite(), &Sprite::Get("UI/Profile/Avatars/frog"));
}

TEST_F(ProfileJourney, AnAchievementEarnsAStarAtEachOfItsSteps)
{
    struct Case {
        // Added to the total so far, which runs 0, 49, 50, 120. The stars count the steps of 10,
        // 50 and 100 that were reached: at 49 one, at 50 two, at 120 three.
        int added;
        int stars;
        const char* description;
        /// Empty once it is completed.
        std::string progress;
        // Stars earned out of all five steps, three for the gems and two for the rotator. The
        // rotator's first step is reached beforehand, so the sum starts at 1 and ends at 4.
        const char* sum;
    };
    const Case cases[] = {{0, 0, "Collect 10 gems", "0/10", "1/5"},
                          {49, 1, "Collect 50 gems", "49/50", "2/5"},
                          {1, 2, "Collect 100 gems", "50/100", "3/5"},
                          {70, 3, "Collect 100 gems", "", "4/5"}};

    Start();
    *Cfg::achievements->list = {{"collectCrystals", std::vector{10, 50, 100}}, {"useRotator", std::vector{1, 5}}};
    Profile::achievements.AddProgress("useRotator", 1);
    for (const Case& step : cases) {
        SCOPED_TRACE(step.sum);
        // The first case shows the row with no progress made at all, so nothing is added for it.
        if (step.added > 0)
            Profile::achievements.AddProgress("collectCrystals", step.added);
        const auto& row = OpenProfile().Get("collectCrystals").Get<AchievementListItem>();
        EXPECT_FLOAT_EQ(row.stars->GetFillAmount(), float(step.stars) / 3);
        EXPECT_EQ(game.Text("collectCrystals/description"), step.description);
        // The progress text is hidden once the last step is reached, so a hidden label is compared
        // as an empty string.
        EXPECT_EQ(game.Sees("collectCrystals/progress") ? row.progress->label->GetText() : "", step.progress);
        EXPECT_EQ(game.Sees("collectCrystals/completed"), step.progress.empty());
        EXPECT_EQ(game.Text("achievementsLabel"), step.sum);
        // Closed at the end of each pass, because the next one opens the profile from the menu
        // again.
        game.Tap("ProfilePanel/closeBtn").Wait(1s);
    }
}

TEST_F(ProfileJourney, TheFirstTabShowsTheRecordsAndFollowsTheItems)
{
    Start();
    Profile::classic.RaiseMaxScore(48250);
    OpenProfile();
    EXPECT_EQ(game.Text("bestScoreLabel"), "48 250");
    EXPECT_EQ(game.Text("puzzlesLabel"), "1");
    for (const AchievementSettingsData& achievement : *Cfg::achievements->list)
        EXPECT_TRUE(Sprite::Find("UI/Achievements/" + *achievement.name)) << *achievement.name;

    // Added while the window is open, and the list is read without reopening it. An item the
    // player has none of, warehouse, is still listed with 0.
    Profile::items.AddItem("lightning", 3);
    const std::vector<BundleEntry> counts{{"lifes", 5}, {"warehouse", 0}, {"rotator", 2}, {"lightning", 3}};
    EXPECT_EQ(game.Get("achievements/items").Get<BundleItemList>().data, counts);
}

TEST_F(ProfileJourney, OneTabIsOpenAtATimeAndThePicturesTabClearsTheMark)
{
    // Joins the names of the visible tabs, so two open at once would give a longer text such as
    // "achievementspuzzles" and fail the comparison.
    const auto openTabs = [&] {
        std::string names;
        for (const std::string tab : {"achievements", "puzzles", "avatars"})
            names += game.Sees("ProfilePanel/" + tab) ? tab : "";
        return names;
    };
    Start();
    EXPECT_FALSE(game.Sees("notificationMark"));
    Notifications::AddPuzzle();
    EXPECT_TRUE(game.Sees("notificationMark"));

    // Opened on another tab, since the marks have to last until the puzzles tab itself is looked
    // at.
    ProfilePanel::Show(ProfileTabs::Avatars);
    game.Wait(1s);
    EXPECT_EQ(openTabs(), "avatars");
    game.Tap("achievementsBtn");
    EXPECT_EQ(openTabs(), "achievements");
    EXPECT_TRUE(game.Sees("puzzleNotification"));

    // Opening the tab clears both marks, the one in the profile and the one in the menu.
    game.Tap("puzzlesBtn");
    EXPECT_EQ(openTabs(), "puzzles");
    EXPECT_FALSE(game.Sees("puzzleNotification"));
    EXPECT_FALSE(game.Sees("notificationMark"));
}

} // namespace
} // namespace zelkor
