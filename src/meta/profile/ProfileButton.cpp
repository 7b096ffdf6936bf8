/*
 * Opens the profile window on its achievements tab and shows the mark of a new picture.
 */
#include "meta/profile/ProfileButton.h"

#include "engine/scene/Node.h"
#include "meta/profile/Notifications.h"
#include "meta/profile/ProfilePanel.h"
#include "ui/UI.h"

namespace zelkor {

void ProfileButton::OnCreate()
{
    onTap.Add(this, &ProfileButton::WhenTap);
    Notifications::onNotificationUpdated.Add(this, &ProfileButton::UpdateNotification);
    // The signal fires when the mark is set, so a button created later has to read the present
    // value itself.
    UpdateNotification();
}

void ProfileButton::UpdateNotification()
{
    notificationMark->SetActive(Notifications::newPuzzle);
}

void ProfileButton::WhenTap()
{
    // The avatars panel is closed before the profile window opens.
    if (UI::avatarsPanel.isShow)
        UI::avatarsPanel.Close();
    ProfilePanel::Show(ProfileTabs::Achievements);
}

} // namespace zelkor
