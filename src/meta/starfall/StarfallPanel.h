#pragma once

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class CountdownTimer;
class Label;
class ScrollView;
class StarfallPrizeList;

/// The starfall's window. It fills the track up to the player's stars, and grants each prize that it reaches on the
/// way.
class StarfallPanel : public PanelBehaviour {
public:
    /// The track, in layout units: up to the first prize, between two prizes, and up to the grand prize.
    static constexpr float kFirstStep = 182;
    static constexpr float kStep = 196;
    static constexpr float kLastStep = 271;
    /// The whole track is this high, and one kStep more for each prize after the first.
    static constexpr float kShortestTrack = 263;

    static void Show();
    static float GetFillHeight(float stars);

    Label* starsLabel = nullptr;
    TapHandler* playBtn = nullptr;
    TapHandler* closeBtn = nullptr;
    TapHandler* infoBtn = nullptr;
    CountdownTimer* timer = nullptr;
    StarfallPrizeList* list = nullptr;
    /// These grow upwards.
    Node* progressBg = nullptr;
    Node* progressFore = nullptr;
    Node* progressBar = nullptr;
    ScrollView* scroller = nullptr;

private:
    void OnCreate() override;
    void OnShow(const PanelData&) override;

    void UpdateView();
    void FillBar();
    void ScrollToProgress();
    const Node& GetFocusedItem() const;
    void CheckPrize();
    void TakePrize();

    void WhenTimeIsUp();
    void WhenInfo();
    void WhenPlay();

    bool isTimeUp = false;
};

} // namespace zelkor
