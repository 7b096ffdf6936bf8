#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class Image;
class Label;
class LangText;
class MultiItemBundle;
class SmallBundleItem;

enum class ReviveType { Purchase, Ad, SpendLife };

/// Offers to go on with a stuck board: for a life, for an advertisement, or by taking a pack of lives. A player who has
/// a life may think at leisure; for one who has none, the offer runs out. Every way out closes the window.
class ReviveTestPanel : public PanelBehaviour {
public:
    static void Show();

    /// Keeps the time that has passed, from which ResumeCountdown goes on.
    void PauseCountdown();
    void ResumeCountdown();

    Node* hasLifesContainer = nullptr;
    Label* lifesCounter = nullptr;
    TapHandler* reviveBtn = nullptr;
    Node* noLifesContainer = nullptr;
    Node* heart = nullptr;
    Node* staticHeart = nullptr;
    Node* heartPulse = nullptr;
    Node* progressContainer = nullptr;
    Image* bar = nullptr;
    Label* countdown = nullptr;
    Node* header = nullptr;
    LangText* goalLabel = nullptr;
    TapHandler* adsBtn = nullptr;
    Node* offerContainer = nullptr;
    MultiItemBundle* buyLifesOffer1 = nullptr;
    SmallBundleItem* buyLifesOffer2 = nullptr;
    TapHandler* cancelBtn = nullptr;
    TapHandler* cancelBtn2 = nullptr;

private:
    void OnCreate() override;
    void OnShow(const PanelData& data) override;

    void UpdateView();
    void ShowOffers();
    void UpdateTime(float elapsed);
    void WhenAdCoverChanged();

    void TryRevive();
    void ReviveByAd();
    void TrySpendLife();
    void WhenStartBuy();
    void WhenCompleteBuy(const std::string& packId);
    void Revive(ReviveType type);
    void TryEndGame();
    void EndGame();

    /// The seconds left, as last shown.
    int currentCountDown = -1;
    Tween timeTween;
    /// Also while the count only waits for an advertisement to end.
    bool isCounting = false;
    /// The seconds that have passed.
    float currentTime = 0;
    bool showOffers = false;
};

} // namespace zelkor
