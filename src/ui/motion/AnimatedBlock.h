#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace zelkor {

class UIAnimationState;

enum class Animation { FadeIn = 0, FadeInFromBottom = 1, FadeInWithScale = 2, ScalePunch = 3 };

/// How one node enters. Times are in seconds.
class BlockAnimation {
public:
    BlockAnimation(Node& target, Animation animation, float delay, float duration);

    /// Notes how the target rests, the first time only.
    void SaveState();
    void Play();
    /// Leaves the target at rest.
    void Stop();

    Handle<Node> target;
    Animation animation;
    float delay;
    float duration;

private:
    std::shared_ptr<UIAnimationState> state;
    Tween tween;
};

/// Plays the entrances of some nodes whenever its own node becomes active.
///
///     root.Add<AnimatedBlock>().animations = {{title, Animation::FadeIn, 0, 0.3f}};
class AnimatedBlock : public Component {
public:
    /// Activates the node if need be, and plays. The flag is not consulted.
    void Show(bool skipAnimations = false);
    void Hide();

    /// When the last animation ends.
    float GetTotalTime() const;

    bool showOnActive = true;
    std::vector<BlockAnimation> animations;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zelkor
