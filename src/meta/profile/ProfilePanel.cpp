/*
 * Runs the profile window and its three tabs, of which at most one is open. Buttons and the
 * requested start tab both go through Open, which closes the current tab before it opens the next.
 * Closing the window closes its tab too, so the next showing fills the tab again.
 */
#include "meta/profile/ProfilePanel.h"

#include "app/Application.h"
#include "meta/avatars/album/AvatarsTabBehaviour.h"
#include "meta/profile/AchievementsTabBehaviour.h"
#include "meta/profile/EditProfilePanel.h"
#include "meta/profile/Notifications.h"
#include "meta/puzzles/PuzzlesTabBehaviour.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

void ProfilePanel::Show(ProfileTabs tab)
{
    UI::profilePanel.Show(tab);
}

void ProfilePanel::OnCreate()
{
    closeBtn->onTap.Add(this, &ProfilePanel::WhenClose);
    editBtn->onTap.Add(this, &ProfilePanel::WhenEdit);
    achievementsBtn->onTap.Add(this, &ProfilePanel::ShowAchievements);
    puzzlesBtn->onTap.Add(this, &ProfilePanel::ShowPuzzles);
    avatarsBtn->onTap.Add(this, &ProfilePanel::ShowAvatars);
    Notifications::onNotificationUpdated.Add(this, &ProfilePanel::UpdateNotifications);
    UpdateNotifications();
}

void ProfilePanel::OnShow(const PanelData& data)
{
    // Puts all three tabs out of view first, so that the one opened below is the only one seen,
    // whatever the scene had active.
    achievements->GetNode().SetActive(false);
    puzzles->GetNode().SetActive(false);
    avatars->GetNode().SetActive(false);

    // The tab that Show passed along, as its first argument.
    switch (data.Get<ProfileTabs>(0)) {
    case ProfileTabs::Achievements: return ShowAchievements();
    case ProfileTabs::Puzzles: return ShowPuzzles();
    case ProfileTabs::Avatars: return ShowAvatars();
    }
}

void ProfilePanel::ShowAchievements()
{
    Application::snd().tapBtn.PlayEffect();
    Open(*achievements);
}

void ProfilePanel::ShowPuzzles()
{
    Application::snd().tapBtn.PlayEffect();
    Open(*puzzles);
}

void ProfilePanel::ShowAvatars()
{
    Application::snd().tapBtn.PlayEffect();
    Open(*avatars);
}

void ProfilePanel::Open(AProfileTab& tab)
{
    // A tap on the open tab's button still plays its sound but does not reload the content.
    if (&tab == currentTab)
        return;

    // The old tab closes before the new one opens, so their handlers and contents do not overlap.
    CloseCurrentTab();
    currentTab = &tab;
    // Filled before its node is activated.
    tab.Open();
    tab.GetNode().SetActive(true);
}

void ProfilePanel::CloseCurrentTab()
{
    if (!currentTab)
        return;

    currentTab->Close();
    currentTab->GetNode().SetActive(false);
    // Without this reset, showing the window again on the same tab would return early in Open and
    // leave the tab hidden.
    currentTab = nullptr;
}

void ProfilePanel::UpdateNotifications()
{
    puzzleNotification->SetActive(Notifications::newPuzzle);
}

void ProfilePanel::WhenEdit()
{
    Application::snd().tapBtn.PlayEffect();
    EditProfilePanel::Show();
}

} // namespace zelkor
