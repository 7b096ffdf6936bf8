#pragma once

#include <string>
#include <vector>

#include "app/profile/features/ProfileAvatars.h"
#include "engine/scene/Template.h"
#include "meta/avatars/AvatarChestPartListItem.h"
#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class AlphaGroup;
class AnimatedBlock;
class Animator;
class AvatarPartsList;
class AvatarPartsListItem;
class AvatarsDuplicateBtn;
class CountdownTimer;
class GridLayout;
class LangText;
class ProgressBar;
class RawImage;
class ScrollView;

enum class AvatarPanelState { Calm = 0, Ready = 1, Opened = 2, Flying = 3, UnlockAvatar = 4 };

/// The avatar event's window: the collection, the two chests, and all that follows when one opens. A chest's parts are
/// in the profile from the moment it is drawn, so closing the window midway loses only the show.
class AvatarsPanel : public PanelBehaviour {
public:
    static void Show();

    TapHandler* backBtn = nullptr;
    TapHandler* rulesBtn = nullptr;
    TapHandler* openBtn = nullptr;
    TapHandler* rewardCloseBtn = nullptr;
    TapHandler* continueBtn = nullptr;
    AvatarsDuplicateBtn* duplicateBtn = nullptr;

    /// Both take the collection's colour.
    RawImage* bg = nullptr;
    RawImage* bottomBg = nullptr;
    Node* bottomContainer = nullptr;
    LangText* header = nullptr;
    CountdownTimer* timer = nullptr;
    CollectionAvatar* mainAvatar = nullptr;
    ProgressBar* mainAvatarBar = nullptr;
    ScrollView* scroll = nullptr;
    GridLayout* avatarsGrid = nullptr;
    AvatarPartsList* list = nullptr;
    ProgressBar* keysProgress = nullptr;

    AnimatedBlock* rewardOverlay = nullptr;
    AlphaGroup* rewardBack = nullptr;
    AvatarChestPartsList* rewardList = nullptr;
    Template flyCompleteEffect;

    /// Has the clips "Ready", "Open", "Give" and "Close", which raise "PlayChestJump" and "PlayChestEffect".
    Animator* animator = nullptr;
    Node* effectPosition = nullptr;
    Template chestEffectModel;

    AvatarPanelState state = AvatarPanelState::Calm;

private:
    void OnCreate() override;
    void OnShow(const PanelData&) override { UpdateView(); }

    void UpdateView();
    void ShowCollection();
    void ShowNextUnlock();
    void ShowFinish();
    void OfferChest();
    void ShowReward(const AvatarParts& parts);
    void Land(AvatarChestPartListItem& line, AvatarPartsListItem& row);
    void ResetGrid(float bottomInset);
    void PlayChestEffect();
    void PlayChestJump();

    void WhenOpen();
    void WhenDuplicateTap();
    void WhenRewardClose();
    void WhenFlyComplete();
    void WhenUnlockClosed();
    void WhenFinishClosed();
    void WhenRules();
    void WhenContinue();

    /// The chests made ready since the window was shown.
    int chestOpened = 0;
    /// Those that the last reward opened, and that wait for their unlock window.
    std::vector<std::string> openedAvatars;
    bool isRewardWaiting = false;
};

} // namespace zelkor
