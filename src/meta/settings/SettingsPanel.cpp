/*
 * Keeps working copies of the three switches: OnShow reads them from the profile, a toggle flips
 * its copy and applies it to the sound or haptics service at once, and StoreSwitches writes them
 * back. Until then the profile holds the old values. UpdateButtons redraws the switches from the
 * copies, so it follows each change. The buttons that lead elsewhere use static handlers, which
 * need no state of the panel.
 */
#include "meta/settings/SettingsPanel.h"

#include "app/Application.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "cheats/admin/Admin.h"
#include "core/utils/PlatformUtils.h"
#include "engine/graphics/Image.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Device.h"
#include "engine/scene/Node.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Haptics.h"
#include "services/ads/AdMediation.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/audio/SoundController.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/Lang.h"
#include "ui/lang/LangText.h"

namespace zelkor {
namespace {

constexpr const char* kShippedPrivacyPage = "privacy.html";

// Runs when the admin window hides, to undo the Hide in OpenCheatPanel.
void ShowBanner()
{
    AdMediation::banner.Show(UI::BottomBanner);
}

} // namespace

void SettingsPanel::OnCreate()
{
    closeBtn->onTap.Add(this, &SettingsPanel::WhenClose);
    musicBtn->onTap.Add(this, &SettingsPanel::ToggleMusic);
    soundBtn->onTap.Add(this, &SettingsPanel::ToggleSound);
    hapticsBtn->onTap.Add(this, &SettingsPanel::ToggleHaptics);
    langBtn->onTap.Add(&WhenOpenLanguage);
    privacyBtn->onTap.Add(&GotoPrivacy);
    versionBtn->onTap.Add(&OpenCheatPanel);
    gdprBtn->onTap.Add(&OpenGDPR);
    writeBtn->onTap.Add(&WriteEmail);
}

void SettingsPanel::OnShow(const PanelData&)
{
    Application::snd().windowOpen.PlayEffect();
    version->Set("#settings_version").Add("version", Device::Get().Facts().appVersion).Render();

    const ProfileSettingsData& settings = *Profile::settings.data;
    isSound = settings.sound;
    isMusic = settings.music;
    isHaptics = settings.haptics;
    UpdateButtons();
}

void SettingsPanel::OnPause(bool paused)
{
    // The game may not come back to close the window.
    if (paused)
        StoreSwitches();
}

void SettingsPanel::UpdateButtons()
{
    // This method is public, so a call may come when the panel is no longer alive and its images
    // must not be touched.
    if (!IsAlive())
        return;

    soundImage->SetSprite(isSound ? *soundOnSprite : *soundOffSprite);
    musicImage->SetSprite(isMusic ? *musicOnSprite : *musicOffSprite);
    hapticsImage->SetSprite(isHaptics ? *hapticsOnSprite : *hapticsOffSprite);
    hapticsBtn->GetNode().SetActive(PlatformUtils::GetName() != "amazon");
    gdprBtn->GetNode().SetActive(AdNetwork::Get().IsGdprRegion());
    writeBtn->GetNode().SetActive(!Deployment::current.supportMail.empty());
}

void SettingsPanel::ToggleSound()
{
    isSound = !isSound;
    // Muting changes before the tap sound plays, so switching on is heard and switching off is
    // silent.
    SoundController::SetEffectsMuted(!isSound);
    Application::snd().tapBtn.PlayEffect();
    UpdateButtons();
}

void SettingsPanel::ToggleMusic()
{
    Application::snd().tapBtn.PlayEffect();
    isMusic = !isMusic;
    SoundController::SetMusicMuted(!isMusic);
    UpdateButtons();
}

void SettingsPanel::ToggleHaptics()
{
    isHaptics = !isHaptics;
    // Set before Play, so that the pulse answers under the new setting.
    Haptics::isEnabled = isHaptics;
    Haptics::Play(Haptic::Default);
    UpdateButtons();
}

void SettingsPanel::StoreSwitches() const
{
    ProfileSettingsData& settings = *Profile::settings.data;
    settings.music = isMusic;
    settings.sound = isSound;
    settings.haptics = isHaptics;
    Profile::settings.SetDirty();
    // Ads are muted only with both switches off: music off and sound on leaves them audible.
    AdMediation::SetMuted(!isMusic && !isSound);
}

void SettingsPanel::WhenOpenLanguage()
{
    UI::languagePanel.Show();
}

void SettingsPanel::GotoPrivacy()
{
    Application::snd().tapBtn.PlayEffect();
    const std::string& page = Deployment::current.privacyPage;
    // A deployment without a privacy page of its own falls back to the shipped one.
    Application::OpenURL(page.empty() ? kShippedPrivacyPage : page);
}

void SettingsPanel::OpenGDPR()
{
    Application::snd().tapBtn.PlayEffect();
    AdNetwork::Get().ShowConsentDialog();
}

// Needs a support address: UpdateButtons hides the button that leads here when there is none.
void SettingsPanel::WriteEmail()
{
    const DeviceFacts& device = Device::Get().Facts();
    LangKey body("#support_mail_body");
    body.Add("version", device.appVersion)
        .Add("system", PlatformUtils::GetName() + " " + PlatformUtils::GetOSVersion())
        .Add("device", PlatformUtils::GetDeviceId())
        .Add("model", device.model)
        .Add("level", std::to_string(Profile::adventure.data->currentLevel));
    Application::MailTo(Deployment::current.supportMail, Lang::Translate(LangKey("#support_mail_subject")),
                        Lang::Translate(body));
}

void SettingsPanel::OpenCheatPanel()
{
    // The version button has its handler for every player, but without the profile's debug flag
    // the tap ends here.
    if (!Profile::settings.data->debug)
        return;

    AdMediation::banner.Hide(UI::BottomBanner);
    Admin::Show();
    // Once drops the handler after one call; a lasting one would pile up with each opening.
    Admin::onHide.Once(&ShowBanner);
}

} // namespace zelkor
