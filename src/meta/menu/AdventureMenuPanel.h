#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "meta/menu/MenuPanel.h"

namespace zelkor {

class AvatarsMenuBtn;
class FlyingItem;
class MenuPuzzleController;
class RawImage;
class StarfallMenuBtn;

/// The screen between two adventure levels. It opens the jigsaw part that was just won, flies the level's keys and then
/// its stars to their events, and opens at most one offer or event.
class AdventureMenuPanel : public MenuPanel {
public:
    static void Show();
    /// Counts the keys and stars of the level just won now, as the game may end before this menu opens. They still fly.
    static void CreditCollected();
    /// Forgets the keys and stars that are still to fly, as when no level has been won.
    static void ForgetDeliveries() { keys = stars = {}; }

    /// Covers the screen while things fly. A tap on it skips the reveal.
    TapHandler* blockTaps = nullptr;
    TapHandler* homeBtn = nullptr;
    TapHandler* homeBtn2 = nullptr;
    TapHandler* adventureBtn = nullptr;
    LangText* levelLabel = nullptr;
    Node* activeState = nullptr;

    MenuPuzzleController* puzzle = nullptr;
    FlyingItem* jigsaw = nullptr;
    /// An EffectController.
    Template jigsawPlacedEffect;
    /// Carries a completed picture to the profile button.
    FlyingItem* flyingPuzzle = nullptr;
    RawImage* flyingPuzzleImage = nullptr;
    Node* completedPuzzle = nullptr;

    /// FlyingItems.
    Template keyTemplate;
    Template starTemplate;
    AvatarsMenuBtn* avatarsBtn = nullptr;
    StarfallMenuBtn* starfallBtn = nullptr;

private:
    /// Keys or stars on their way to their event. Crediting does not wait for flights that may never end.
    struct Delivery {
        void Add(int count)
        {
            toFly += count;
            toCredit += count;
        }

        int toFly = 0;
        int toCredit = 0;
    };

    void OnCreate() override;
    void OnShow(const PanelData&) override;
    void OnClose() override;
    void OnPause(bool paused) override;

    void StartPuzzleAnimation();
    void PlaceJigsaw(Node& target);
    void ShowCompletedPicture();
    void WhenCollect();
    void WhenPictureArrived();
    void PlayLanding(Node& place);
    void UnblockSoon();
    void Unblock();
    void AnimationComplete();
    void ShowEvents();
    void UpdateView();

    static void TakeCollected();
    /// Whether there was anything to fly.
    bool Animate(Delivery& delivery, void (AdventureMenuPanel::*flyOne)());
    void FlyKey();
    void FlyStar();
    void WhenKeyArrived(FlyingItem& key);
    void WhenStarArrived(FlyingItem& star);
    /// Returns how many of up to `count` are to be added to the event: none while offline.
    static int Settle(Delivery& delivery, int count);
    static void CreditAll();

    void SkipAnimation();
    void GoHome();

    static Delivery keys;
    static Delivery stars;

    Sequence mainSequence;
    bool isRateUsShown = false;
};

} // namespace zelkor
