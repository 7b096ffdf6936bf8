#include "ui/dialogs/RulesPanel.h"

#include "app/Application.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

void RulesPanel::OnCreate()
{
    closeBtn->onTap.Add(this, &RulesPanel::WhenClose);
}

void RulesPanel::WhenClose()
{
    Application::snd().tapBtn.PlayEffect();
    Close();
}

} // namespace zelkor
