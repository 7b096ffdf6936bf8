/*
 * Closes on a tap of its button and renders the text it is shown with, if any; HouseAds passes a
 * report to the debugging screen but nothing to the consent dialog.
 */
#include "services/ads/house/AdNoticePanel.h"

#include "app/Application.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void AdNoticePanel::OnCreate()
{
    okBtn->onTap.Add(this, &AdNoticePanel::WhenOk);
}

void AdNoticePanel::OnShow(const PanelData& data)
{
    if (const auto text = data.Find<std::string>(0))
        textLabel->Set(*text).Render();
}

void AdNoticePanel::WhenOk()
{
    Application::snd().tapBtn.PlayEffect();
    Close();
}

} // namespace zelkor
