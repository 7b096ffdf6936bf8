#pragma once

#include <vector>

#include "engine/base/Handler.h"
#include "engine/scene/Template.h"
#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class Image;
class LangText;

/// A full-screen house advertisement, which can be closed at any time. A rewarded one counts down and closes itself at
/// zero; only then has it been watched. The count stands still while the game is paused.
class HouseAdPanel : public PanelBehaviour {
public:
    /// What the screen is shown with.
    struct Request {
        /// Picks the creative, in turn.
        int number = 0;
        bool isRewarded = false;
        /// Told whether the reward was earned.
        Handler<bool> onEnded;
    };

    static constexpr float kRewardSeconds = 8;

    TapHandler* closeBtn = nullptr;
    std::vector<Template> creatives;
    Node* stage = nullptr;

    /// The foot of an interstitial, and that of a rewarded advertisement.
    TapHandler* continueBtn = nullptr;
    Node* countdown = nullptr;
    LangText* countdownLabel = nullptr;
    Image* countdownFill = nullptr;

private:
    void OnCreate() override;
    void OnShow(const PanelData& data) override;
    void OnFrame() override;

    void WhenClose();
    void End(bool wasWatched);
    void ShowTimeLeft();

    Request request;
    float secondsLeft = kRewardSeconds;
    int shownSeconds = 0;
};

} // namespace zelkor
