/*
 * Runs the first screen: wires its taps, refreshes everything as it is shown, and hands over to a
 * level or a window. OnShow first collects the events that have just started, because ShowEvents
 * later searches that list through the base class. Starting a level closes the menu, whereas
 * opening an event or an offer leaves it open underneath.
 */
#include "meta/menu/MainMenuPanel.h"

#include "app/Application.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/features/ProfilePiggy.h"
#include "app/profile/features/ProfileWheel.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "level/LevelController.h"
#include "meta/avatars/AvatarsStartPanel.h"
#include "meta/menu/MenuPuzzleController.h"
#include "meta/offers/OfferPanels.h"
#include "meta/tutorial/TutorialManager.h"
#include "meta/wheel/WheelPanel.h"
#include "services/ads/AdMediation.h"
#include "services/ads/BannerAdController.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/SwapSpriteButton.h"

namespace zelkor {

namespace {

constexpr float kLogoSqueeze = 0.7f;
constexpr float kLogoTime = 0.3f;
constexpr TimeSpan kConfettiTime = 1s;

void AutoShowWheel()
{
    Profile::wheel.AutoShow();
    WheelPanel::Show();
}

} // namespace

void MainMenuPanel::OnCreate()
{
    settingsBtn->onTap.Add(this, &MainMenuPanel::ShowSettings);
    classicBtn->onTap.Add(this, &MainMenuPanel::ShowClassic);
    logoBtn->onTap.Add(this, &MainMenuPanel::TapLogo);
    adventureBtn->onTap.Add(this, &MainMenuPanel::WhenAdventureTap);
}

void MainMenuPanel::OnShow(const PanelData&)
{
    // Must come before ShowEvents: HasStarted looks in this list, and a stale one would open the
    // wrong window.
    startedEvents = Profile::events.CheckEvents(true);
    ShowProgress(*adventureLabel);
    Application::snd().menuMusic.SetMusic();
    puzzleController->Init(false);
    if (!TutorialManager::isTutorial)
        AdMediation::banner.Show(UI::BottomBanner);
    ShowLevelsLeft(Profile::adventure.HasNextLevel());
    ShowEvents();
    // Comes last, so the delayed flush also covers what the checks in ShowEvents have changed in
    // the profile.
    SaveSoon();
}

void MainMenuPanel::ShowLevelsLeft(bool hasLevel)
{
    noLevelsState->SetActive(!hasLevel);
    noLevelsMatarial->grey = hasLevel ? 0 : 1;
    adventureBtn->SetDisabled(!hasLevel);
}

// The order is the priority, and the first match ends the search. With both "avatars" and
// "starfall" started, only the avatars window opens. The later conditions are not even evaluated
// then, so CheckAndStartAdPromo is called only if none of the three events has started.
void MainMenuPanel::ShowEvents()
{
    if (HasStarted("avatars"))
        AvatarsStartPanel::Show();
    else if (HasStarted("starfall"))
        UI::starfallPanel.Show();
    else if (HasStarted("showStarterBundle"))
        StarterBundlePanel::Show();
    else if (Profile::settings.CheckAndStartAdPromo())
        RemoveAdsPromoPanel::Show();
    else if (Profile::wheel.NeedAutoShow())
        AutoShowWheel();
    else if (Profile::piggy.NeedToShow())
        UI::piggyPanel.Show();
}

void MainMenuPanel::ShowClassic()
{
    Application::snd().tapBtn.PlayEffect();
    // A false result means that no game was started, so the menu stays open.
    if (LevelController::PlayClassic())
        Close();
}

void MainMenuPanel::WhenAdventureTap()
{
    Application::snd().tapBtn.PlayEffect();
    ShowAdventure();
}

void MainMenuPanel::TapLogo()
{
    Application::snd().tapBtn.PlayEffect();
    // A second tap may land while the logo is still shrinking. The old tween is dropped and the
    // scale put back to 1, so each squeeze runs 1 to 0.7 and back, twice 0.3 s, from full size.
    logoTween.Kill();
    // There and back, or the logo would stay shrunk.
    logoTween = Tween::Scale(logoBtn->GetNode().SetScale(1), kLogoSqueeze, kLogoTime).SetLoops(2, LoopType::Yoyo);
    confetti->Play();
    DelayedCall::Once(this, &MainMenuPanel::StopConfetti, kConfettiTime);
}

void MainMenuPanel::StopConfetti()
{
    confetti->Stop();
}

} // namespace zelkor
