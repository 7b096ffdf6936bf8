/*
 * Opens the rules through their entry in UI, and closes them from the close button, whose listener
 * is added when the panel is created.
 */
#include "meta/starfall/StarfallRulesPanel.h"

#include "app/Application.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

void StarfallRulesPanel::Show()
{
    UI::starfallRulesPanel.Show();
}

void StarfallRulesPanel::OnCreate()
{
    closeBtn->onTap.Add(this, &StarfallRulesPanel::WhenClose);
}

void StarfallRulesPanel::WhenClose()
{
    Application::snd().tapBtn.PlayEffect();
    Close();
}

} // namespace zelkor
