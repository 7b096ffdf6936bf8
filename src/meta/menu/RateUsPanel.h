#pragma once

#include <vector>

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class AppRating;
class Image;
class RateUsPanel;
struct Sprite;

/// One of the five stars of the rating.
struct RateUsStar {
    void Init(RateUsPanel& owner, int mark);

    TapHandler* btn = nullptr;
    Image* image = nullptr;
    /// Its place, from 1.
    int starMark = 0;
    RateUsPanel* panel = nullptr;
};

/// Asks for one to five stars. Five lead to the store's review, and fewer to a mail to support.
class RateUsPanel : public PanelBehaviour {
public:
    static void Show();

    /// 0 while no star is chosen.
    void SetStar(int mark);

    AppRating* appRating = nullptr;
    TapHandler* closeBtn = nullptr;
    TapHandler* actionBtn = nullptr;
    /// The two faces of the action button.
    Node* thumbIcon = nullptr;
    Node* mailIcon = nullptr;
    std::vector<RateUsStar> stars;
    const Sprite* fullStarSprite = nullptr;
    const Sprite* emptyStarSprite = nullptr;

private:
    void OnCreate() override;
    void OnShow(const PanelData&) override;
    void OnTapOutside() override { WhenClose(); }

    void DoAction();

    int starMark = 0;
};

} // namespace zelkor
