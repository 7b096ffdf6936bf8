/*
 * Runs the menu's reveal as a chain: the jigsaw part, then the keys, then the stars, then at most
 * one event or offer. TakeCollected moves the level's counts into two static deliveries, which
 * tally what is still to fly apart from what is still to be credited. Closing or pausing can
 * therefore credit everything early, and a later landing adds nothing twice. AnimationComplete is
 * the hub: it is called again after each batch of flights and goes on to whatever is left.
 */
#include "meta/menu/AdventureMenuPanel.h"

#include <algorithm>

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/features/ProfilePiggy.h"
#include "app/profile/features/ProfileStarfall.h"
#include "core/net/InternetChecker.h"
#include "core/stats/Stats.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RawImage.h"
#include "engine/services/Haptics.h"
#include "level/LevelController.h"
#include "level/goals/AvatarKeysGoal.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/avatars/AvatarsMenuBtn.h"
#include "meta/avatars/AvatarsPanel.h"
#include "meta/avatars/AvatarsStartPanel.h"
#include "meta/menu/MenuPuzzleController.h"
#include "meta/menu/RateUsPanel.h"
#include "meta/offers/OfferPanels.h"
#include "meta/piggy/PiggyBtn.h"
#include "meta/profile/Notifications.h"
#include "meta/puzzles/PuzzleLoadedImage.h"
#include "meta/puzzles/PuzzleManager.h"
#include "meta/starfall/StarfallManager.h"
#include "meta/starfall/StarfallMenuBtn.h"
#include "meta/tutorial/TutorialManager.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/StarfallData.h"
#include "services/ads/AdMediation.h"
#include "services/stats/events/MetaEvents.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/ProgressBar.h"
#include "ui/flights/FlyingItem.h"
#include "ui/motion/EffectController.h"

namespace zelkor {

namespace {

constexpr float kAdmireTime = 1;
constexpr float kFlightGap = 0.2f;
constexpr float kLastFlightTime = 1;
constexpr TimeSpan kStarTrailTime = 1s;

// Removes the count as it reads it, so that CreditCollected and OnShow can both collect after one
// level: with 3 keys the first call gets 3 and the second 0.
int TakeFromLevel(std::string_view item)
{
    const int count = LevelController::collected.ValueOr(item, 0);
    LevelController::collected.erase(item);
    return count;
}

bool IsRemoveAdsTipDue()
{
    return !Profile::settings.data->adsDisabled &&
           std::ranges::count(Cfg::ads->removeAdTip.OrEmpty(), Profile::adventure.data->currentLevel) > 0;
}

bool HasJustReachedPrize()
{
    // Equality is enough where stars are added one by one: a prize at 10 stars matches when the
    // tenth lands, and not at the eleventh.
    return std::ranges::count(Profile::starfall.GetPrizePool(), Profile::starfall.data->stars,
                              &StarfallPrizeData::stars) > 0;
}

} // namespace

AdventureMenuPanel::Delivery AdventureMenuPanel::keys;
AdventureMenuPanel::Delivery AdventureMenuPanel::stars;

void AdventureMenuPanel::Show()
{
    UI::adventureMenuPanel.Show();
}

void AdventureMenuPanel::CreditCollected()
{
    TakeCollected();
    // Only toCredit is used up. After 3 keys it is 0 while toFly stays 3, so the menu still plays
    // three flights that add nothing.
    CreditAll();
}

void AdventureMenuPanel::OnCreate()
{
    adventureBtn->onTap.Add(this, &AdventureMenuPanel::ShowAdventure);
    homeBtn->onTap.Add(this, &AdventureMenuPanel::GoHome);
    homeBtn2->onTap.Add(this, &AdventureMenuPanel::GoHome);
    settingsBtn->onTap.Add(this, &AdventureMenuPanel::ShowSettings);
    blockTaps->onTap.Add(this, &AdventureMenuPanel::SkipAnimation);
    completedPuzzle->SetActive(false);
}

void AdventureMenuPanel::OnShow(const PanelData&)
{
    blockTaps->GetNode().SetActive(false);
    if (PiggyBtn::instance)
        PiggyBtn::instance->PrepareAddAnimation();
    startedEvents = Profile::events.CheckEvents(false);
    ShowProgress(*levelLabel);
    AdMediation::banner.Show(UI::BottomBanner);
    TakeCollected();

    // A lost bonus level leads here too, and has opened no part.
    const bool hasNewPart = PuzzleManager::TakeNewPart();
    puzzle->Init(hasNewPart);
    if (hasNewPart && puzzle->puzzleData)
        StartPuzzleAnimation();
    else
        UnblockSoon();
    SaveSoon();
}

void AdventureMenuPanel::OnClose()
{
    // Must come before the reset, which would otherwise lose whatever has not landed. The reset
    // also clears toFly, so the next opening does not repeat these flights.
    CreditAll();
    keys = stars = {};
}

void AdventureMenuPanel::OnPause(bool paused)
{
    // The flights are left alone. Those that land after the pause find toCredit at 0 and only play
    // their effects.
    if (paused)
        CreditAll();
}

void AdventureMenuPanel::StartPuzzleAnimation()
{
    blockTaps->GetNode().SetActive(true);
    activeState->SetActive(true);
    noLevelsState->SetActive(false);
    jigsaw->GetNode().SetActive(true);

    // Counts the part being revealed now. In a puzzle of 9 with openedParts at 8 this gives 9,
    // which is not below jigsawCount, so the completed picture follows; at 7 it gives 8 and the
    // chain goes straight to UnblockSoon.
    const int progress = puzzle->openedParts + 1;
    Node& target = puzzle->GetLastOpenedPart();
    Stats::Send(PuzzleEvent(puzzle->puzzleData->id.OrEmpty(), progress));

    const auto fillBar = [this] {
        Application::snd().progressBarFill.PlayEffect();
        puzzle->AnimateProgress();
    };
    mainSequence = Sequence(this);
    // The wait gives the progress bar time to fill before the jigsaw takes off, and PlaceJigsaw
    // runs only after the flight.
    mainSequence.AppendCallback(this, fillBar)
        .AppendInterval(puzzle->jigsawProgress->minAnimationSpeed)
        .AppendCallback(this, [] { Application::snd().jigsawStartFlight.PlayEffect(); })
        .Append(jigsaw->Fly(jigsaw->GetNode(), target))
        .AppendCallback(this, [this, &target] { PlaceJigsaw(target); });
    if (progress < puzzle->puzzleData->jigsawCount())
        mainSequence.AppendCallback(this, &AdventureMenuPanel::UnblockSoon);
    else
        mainSequence.AppendInterval(kAdmireTime).AppendCallback(this, &AdventureMenuPanel::ShowCompletedPicture);
}

void AdventureMenuPanel::PlaceJigsaw(Node& target)
{
    // The effect is created under the jigsaw's parent, so hiding the jigsaw next does not hide it
    // too.
    PlayLanding(jigsaw->GetNode());
    jigsaw->GetNode().SetActive(false);
    target.SetActive(false);
}

void AdventureMenuPanel::ShowCompletedPicture()
{
    UI::puzzleCompletedPanel.Show();
    // Subscribed for one closing only, so that closing the panel at another time does not send the
    // picture flying again.
    UI::puzzleCompletedPanel.onClosed.Once(this, &AdventureMenuPanel::WhenCollect);
}

void AdventureMenuPanel::WhenCollect()
{
    completedPuzzle->SetActive(true);
    const RawImage& picture = *puzzle->image->image;
    // The picture may be held as a sprite or as a plain texture, and the copy that flies has to
    // take the same kind.
    if (picture.GetSprite())
        flyingPuzzleImage->SetSprite(*picture.GetSprite());
    else
        flyingPuzzleImage->SetTexture(picture.GetTexture());
    flyingPuzzle->Fly(flyingPuzzle->GetNode(), profileBtn->GetNode(), {this, &AdventureMenuPanel::WhenPictureArrived});
}

void AdventureMenuPanel::WhenPictureArrived()
{
    completedPuzzle->SetActive(false);
    PlayLanding(profileBtn->GetNode());
    Notifications::AddPuzzle();
    UnblockSoon();
}

void AdventureMenuPanel::PlayLanding(Node& place)
{
    Application::snd().jigsawPlaced.PlayEffect();
    // Sharing the place's parent is what lets its local position be copied unchanged.
    auto& effect = jigsawPlacedEffect.Instantiate<EffectController>(*place.Parent());
    effect.GetNode().SetLocalPosition(place.LocalPosition());
    effect.PlayEffect();
    Haptics::Play(Haptic::Light);
}

void AdventureMenuPanel::UnblockSoon()
{
    // Deferred because this is also called from within mainSequence, which AnimationComplete
    // replaces with an empty one. Doing that directly would drop the sequence during its own
    // callback.
    DelayedCall::Once(this, &AdventureMenuPanel::Unblock);
}

void AdventureMenuPanel::Unblock()
{
    AnimationComplete();
    // Does not wait for the flights, as AnimationComplete returns once they have been started. The
    // calls that follow each batch skip this step.
    UpdateView();
}

void AdventureMenuPanel::AnimationComplete()
{
    // Starts one batch at a time. With 2 keys and 3 stars, the first call flies the keys and
    // returns, the second flies the stars, and the third finds nothing left and unblocks the
    // screen.
    if (Animate(keys, &AdventureMenuPanel::FlyKey) || Animate(stars, &AdventureMenuPanel::FlyStar))
        return;

    blockTaps->GetNode().SetActive(false);
    mainSequence = {};
    starfallBtn->StopAwaitingStars();
    if (PiggyBtn::instance)
        PiggyBtn::instance->PlayAddAnimation();
    ShowEvents();
}

void AdventureMenuPanel::ShowEvents()
{
    // The order is the priority, and later conditions are not evaluated once one holds.
    // CheckAndStartAdPromo is thus not even called while a started event or the remove-ads tip
    // takes the turn.
    if (HasStarted("showStarterBundle"))
        StarterBundlePanel::Show();
    else if (HasStarted("avatars"))
        AvatarsStartPanel::Show();
    else if (HasStarted("starfall"))
        UI::starfallPanel.Show();
    else if (IsRemoveAdsTipDue())
        RemoveAdsPanel::Show();
    else if (Profile::settings.CheckAndStartAdPromo())
        RemoveAdsPromoPanel::Show();
    else if (AvatarsManager::CanOpenKeyChest())
        AvatarsPanel::Show();
    else if (StarfallManager::CanTakePrize())
        UI::starfallPanel.Show();
    else if (Profile::piggy.NeedToShow())
        UI::piggyPanel.Show();
}

void AdventureMenuPanel::UpdateView()
{
    // The count stays the same until another level is completed, so the flag keeps a reopened menu
    // from asking again.
    if (!isRateUsShown && Profile::adventure.data->totalCompletedLevels() == Cfg::main->rateUsLevel) {
        isRateUsShown = true;
        RateUsPanel::Show();
    }

    const bool hasLevel = Profile::adventure.HasNextLevel();
    activeState->SetActive(hasLevel);
    noLevelsState->SetActive(!hasLevel);
}

void AdventureMenuPanel::TakeCollected()
{
    // Without the event the keys are not taken, and stay in the level's collected items.
    if (LevelController::isAvatarsWasActive)
        keys.Add(TakeFromLevel(AvatarKeysGoal::KeyItem));
    if (StarfallManager::isOngoing)
        stars.Add(TakeFromLevel("stars"));
}

bool AdventureMenuPanel::Animate(Delivery& delivery, void (AdventureMenuPanel::*flyOne)())
{
    if (delivery.toFly <= 0)
        return false;

    Sequence flights(this);
    // Counts toFly down to 0 while the sequence is being built, not as things land, which is how
    // the next AnimationComplete knows to move on. Three flights start at 0, 0.2 and 0.4, and that
    // call is made after 1.6.
    for (; delivery.toFly > 0; --delivery.toFly)
        flights.AppendCallback(this, flyOne).AppendInterval(kFlightGap);
    flights.AppendInterval(kLastFlightTime).AppendCallback(this, [this] {
        DelayedCall::Once(this, &AdventureMenuPanel::AnimationComplete);
    });
    return true;
}

void AdventureMenuPanel::FlyKey()
{
    auto& key = keyTemplate.Instantiate<FlyingItem>(GetNode());
    key.Fly(key.GetNode(), avatarsBtn->GetNode(), {&key, [this, &key] { WhenKeyArrived(key); }});
}

void AdventureMenuPanel::FlyStar()
{
    auto& star = starTemplate.Instantiate<FlyingItem>(GetNode());
    star.Fly(star.GetNode(), starfallBtn->GetNode(), {&star, [this, &star] { WhenStarArrived(star); }});
    Application::snd().starStartFlying.PlayEffect();
}

void AdventureMenuPanel::WhenKeyArrived(FlyingItem& key)
{
    avatarsBtn->Punch();
    Application::snd().avatarKey.PlayEffect();
    // A key that CreditAll has already counted settles as 0, so it lands with its effects but is
    // not added again.
    if (Settle(keys, 1) > 0)
        AvatarsManager::AddKeys(1);
    key.GetNode().Destroy();
}

void AdventureMenuPanel::WhenStarArrived(FlyingItem& star)
{
    starfallBtn->Punch();
    // Kept in a variable because Settle changes the tally and the answer is needed twice.
    const bool isCounted = Settle(stars, 1) > 0;
    if (isCounted)
        StarfallManager::AddStars(1);
    // Read after AddStars, so the total includes this star. A star credited earlier must not sound
    // the prize, even if the total happens to stand on one.
    if (isCounted && HasJustReachedPrize())
        Application::snd().starSmashPrize.PlayEffect();
    else
        Application::snd().starSmash.PlayEffect();

    // Only the visible parts go now. The node lives on for kStarTrailTime so that its trail can
    // run out.
    star.shadow->GetNode().SetActive(false);
    star.item->GetNode().SetActive(false);
    DelayedCall::Once(&star.GetNode(), &Node::Destroy, kStarTrailTime);
}

int AdventureMenuPanel::Settle(Delivery& delivery, int count)
{
    // Never settles more than is owed: asking for 1 with 0 left gives 0. The tally drops before
    // the connection is checked, so what is settled offline is given up, not kept for later.
    const int settled = std::min(count, delivery.toCredit);
    delivery.toCredit -= settled;
    return InternetChecker::lastInternetStatus ? settled : 0;
}

void AdventureMenuPanel::CreditAll()
{
    if (const int count = Settle(keys, keys.toCredit); count > 0)
        AvatarsManager::AddKeys(count);

    if (const int count = Settle(stars, stars.toCredit); count > 0)
        StarfallManager::AddStars(count);
}

void AdventureMenuPanel::SkipAnimation()
{
    // Completes the jigsaw reveal only, since the key and star flights run in a sequence of their
    // own. During a tutorial the tap does nothing.
    if (!TutorialManager::isTutorial)
        mainSequence.Complete();
}

void AdventureMenuPanel::GoHome()
{
    if (TutorialManager::isTutorial)
        TutorialManager::Abort();
    Application::snd().tapBtn.PlayEffect();
    Close();
    UI::mainMenuPanel.Show();
}

} // namespace zelkor
