#pragma once

#include <string>
#include <string_view>

#include "engine/motion/Tween.h"
#include "ui/components/LongTapHandler.h"

namespace zelkor {

class Image;
class Label;
class LangKey;
class LangText;
struct EventConfigData;

/// One button of the boosters' bar. It is locked until the booster's event has started. From then on a tap uses one
/// from the player's stock, buying it first when there is none, and a long press tells what it does.
class BoosterButton : public LongTapHandler {
public:
    virtual std::string GetItemName() const = 0;
    virtual std::string_view GetOpenEventName() const = 0;
    virtual bool IsInUse() const { return false; }

    bool IsOpened() const;
    int GetOpenLevel() const;

    void UpdateView();
    void UseBooster();

    /// A booster is presented once in the profile's life, by one of these two. False when it is locked or already
    /// known.
    bool AnimateOpening(Sequence& sequence) { return OpenTip(ShownFlag(), sequence); }
    bool ShowWindow() { return OpenWindow(ShownFlag()); }

    Node* priceContainer = nullptr;
    Label* priceLabel = nullptr;
    Node* countContainer = nullptr;
    Label* countLabel = nullptr;
    Node* lockContainer = nullptr;
    LangText* levelLabel = nullptr;
    /// Optional: shown while the booster is in use.
    Node* activated = nullptr;
    Image* icon = nullptr;
    Node* tip = nullptr;
    LangText* tipLabel = nullptr;

protected:
    void OnStart() override;

    /// Whether the effect took place. Nothing is bought or spent when it did not.
    virtual bool ApplyBooster() { return true; }
    /// The profile's note that this booster has been presented.
    virtual bool& ShownFlag() const = 0;

    /// For a booster whose effect a move can end.
    void RedrawAfterMoves();
    /// Counts an effect that took place towards the achievement, and passes `isApplied` on.
    static bool CountUse(bool isApplied, std::string_view achievement);

private:
    void OnCreate() override;

    const EventConfigData* FindOpenEvent() const;
    int GetPrice() const;
    void Buy();

    void ShowTip();
    void HandleTip();
    void RequiredTipAnimation();
    void AddTipAnimation(Sequence& sequence);
    void ShowBubble(const LangKey& text, float scale);
    void GrowAndHideBubble(Sequence& sequence, float holdTime);
    void HideBubble();

    bool MarkPresented(bool& shownFlag) const;
    bool OpenTip(bool& shownFlag, Sequence& sequence);
    bool OpenWindow(bool& shownFlag);

    Sequence requiredTip;
};

} // namespace zelkor
