#pragma once

#include "ui/components/TapHandler.h"

namespace zelkor {

class Graphic;
class Image;
struct Sprite;

/// A button that looks pressed while it is held: it swaps its sprite, shifts its content and dims what it is told to.
/// Each of those parts is optional.
class SwapSpriteButton : public TapHandler {
public:
    /// Keeps the pressed look. Clicks still fire, unless `disabled` is set as well.
    void SetDisabled(bool value);
    bool IsDisabled() const { return isDisabled; }

    void OnPointerDown(const PointerEvent& event) override;

    Image* graphic = nullptr;
    const Sprite* normalSprite = nullptr;
    const Sprite* pressedSprite = nullptr;
    Node* moveContainer = nullptr;
    Vec2 pressedOffset{0, 0};
    float pressedAlpha = 0.5f;
    Graphic* pressedImage = nullptr;
    Graphic* pressedText = nullptr;

protected:
    void OnCreate() override;

private:
    void CheckRelease();
    void ShowLook(bool pressed);

    Vec2 noramalPos{0, 0};
    bool isDisabled = false;
};

} // namespace zelkor
