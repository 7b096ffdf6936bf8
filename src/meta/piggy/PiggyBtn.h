#pragma once

#include "engine/motion/Tween.h"
#include "meta/menu/MenuButton.h"

namespace zelkor {

class Animator;
class Label;

/// The menus' way to the piggy bank. It shows the total, and counts it up after a won level.
class PiggyBtn : public MenuButton {
public:
    static constexpr const char* ActiveTrigger = "Active";
    static constexpr const char* FullTrigger = "Full";
    static constexpr const char* AddTrigger = "Add";

    /// Shows the total, or that of one level earlier. Hides the button until the piggy bank opens.
    void UpdateView(bool isPrevious);
    void PrepareAddAnimation() { UpdateView(true); }
    void PlayAddAnimation();
    void CompleteAnimation() { UpdateView(false); }

    Label* bucksLabel = nullptr;
    Animator* animator = nullptr;

    static inline Handle<PiggyBtn> instance;

private:
    void OnCreate() override;

    void ShowBucks(int bucks);
    void WhenTap();
    void WhenBought(int) { UpdateView(false); }

    Tween counting;
};

} // namespace zelkor
