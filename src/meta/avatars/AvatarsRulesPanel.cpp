/*
 * Opens the rules window through its UI entry, and on a tap of the close button plays the tap
 * sound and closes it.
 */
#include "meta/avatars/AvatarsRulesPanel.h"

#include "app/Application.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

void AvatarsRulesPanel::Show()
{
    UI::avatarsRulesPanel.Show();
}

void AvatarsRulesPanel::OnCreate()
{
    closeBtn->onTap.Add(this, &AvatarsRulesPanel::WhenClose);
}

void AvatarsRulesPanel::WhenClose()
{
    Application::snd().tapBtn.PlayEffect();
    Close();
}

} // namespace zelkor
