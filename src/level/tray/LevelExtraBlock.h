#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace zelkor {

class LevelBlock;
struct LevelData;

/// The warehouse: a locked slot beside the tray. Its booster opens it, it then keeps one piece for later, and it closes
/// when that piece is placed. Its node's rectangle is where a piece can be dropped.
class LevelExtraBlock : public Component {
public:
    void Init(const LevelData& levelData);
    /// Moves the door and the lock to match `isOpened`.
    void UpdateState(bool isAnimation);

    /// Whether it would take a piece that is let go that far from the pointer.
    bool IsOverZone(Vec2 totalOffset) const;
    void PutBlock(LevelBlock& piece);

    LevelBlock* block = nullptr;
    /// The door, which rests at local position zero and slides down by `moveDistance`.
    Node* movingPart = nullptr;
    Node* lockerIcon = nullptr;
    float moveDistance = 261;
    float lockerMinScale = 0.1f;

    bool isOpened = false;

private:
    void ShowAtOnce();
    void AnimateOpening();
    void AnimateClosing();

    Tween movingTween;
    Tween lockTween;
};

} // namespace zelkor
