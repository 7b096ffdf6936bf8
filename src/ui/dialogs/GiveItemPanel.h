#pragma once

#include <string>

#include "engine/base/Handler.h"
#include "engine/scene/Template.h"
#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class Image;
class Label;
class RawImage;

/// Shows an item that the player has won, flies it to its counter and credits it as it lands. Each reward is credited
/// exactly once, and sooner if the game is paused or the dialog is taken away.
class GiveItemPanel : public PanelBehaviour {
public:
    /// A reward that comes while the dialog is open is credited at once, and shown in its turn.
    static void Show(std::string name, int count, std::string source, std::string accuralType);
    /// Only the show, for a reward that the caller has had to credit early.
    static void ShowCredited(std::string name, int count);
    /// Drops the rewards that wait for their turn on screen, which are credited already.
    static void ForgetWaiting();

    /// Credits the reward, unless that has been done.
    void AddItem();

    Image* icon = nullptr;
    Label* countLabel = nullptr;
    Node* countContainer = nullptr;
    RawImage* imageBg = nullptr;
    /// An EffectController, played on the profile button when an item lands there.
    Template placeEffect;

private:
    void OnShow(const PanelData& data) override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    void ShowIcon();
    void FlyToCounter();
    void Fly(Node& target, Node& button, Handler<> whenLanded);
    void WhenLandedInWallet();
    void WhenLandedOnProfile();
    void Finish();

    std::string itemName;
    int itemCount = 0;
    std::string source;
    std::string accuralType;
    bool isOwed = false;
    Handle<Node> flyTarget;
};

} // namespace zelkor
