#pragma once

#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Handler.h"
#include "engine/base/Math.h"
#include "engine/motion/Ease.h"

namespace zelkor {

class AlphaGroup;
class Graphic;
class Node;
class Playback;

enum class LoopType { Restart, Yoyo };

/// Names an animation. The engine plays it from the end of the frame in which it was made and drops it, without
/// completing it, when its owner goes. The name is harmless once the animation has ended, and may be thrown away.
///
/// Times are in seconds, and the ease is OutQuad until set. Start values are read when the delay is over.
///
///     Tween::Rotate(*lid, 80, kLidTime).SetEase(Ease::OutBack).OnComplete(this, &ChestPanel::ShowPrize);
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Value(const Object* owner, float from, float to, float time, std::function<void(float)> apply);

    /// These are owned by what they change.
    static Tween Move(Node& node, Vec2 position, float time);
    static Tween MoveLocal(Node& node, Vec2 localPosition, float time);
    static Tween MoveWorld(Node& node, Vec2 worldPosition, float time);
    static Tween Resize(Node& node, Vec2 size, float time);
    static Tween Scale(Node& node, Vec2 scale, float time);
    static Tween Scale(Node& node, float scale, float time) { return Scale(node, {scale, scale}, time); }
    static Tween Rotate(Node& node, float degrees, float time);
    static Tween Tint(Graphic& graphic, Color color, float time);
    static Tween Fade(Graphic& graphic, float alpha, float time);
    static Tween Fade(AlphaGroup& group, float alpha, float time);

    /// Swings the value that `apply` gets around 0, `vibrato` times a second, by up to `strength`, and dies down.
    static Tween Shake(const Object* owner, float strength, int vibrato, float time, std::function<void(float)> apply);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float delay);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);

    /// When the delay is over, before the first step.
    Tween& OnStart(Handler<> handler);
    /// After each step.
    Tween& OnUpdate(Handler<> handler);
    Tween& OnComplete(Handler<> handler);

    template <class Owner, class Function>
    Tween& OnStart(Owner* owner, Function function)
    {
        return OnStart({owner, std::move(function)});
    }
    template <class Owner, class Function>
    Tween& OnUpdate(Owner* owner, Function function)
    {
        return OnUpdate({owner, std::move(function)});
    }
    template <class Owner, class Function>
    Tween& OnComplete(Owner* owner, Function function)
    {
        return OnComplete({owner, std::move(function)});
    }

    bool IsActive() const;
    /// With the delay and all loops; 0 once it has ended.
    float TotalTime() const;

    /// Jumps to the end and runs the handlers on the way. An endless tween is left as it is.
    void Complete() const;
    /// Stops where it is.
    void Kill() const;

    /// Kills every tween of an owner.
    static void KillAll(const Object* owner);
    /// Moves every tween on. The engine calls it once a frame.
    static void AdvanceAll(float step);

protected:
    friend class Sequence;

    /// Starts playing.
    explicit Tween(std::shared_ptr<Playback> made);

    std::weak_ptr<Playback> playback;
};

/// Tweens, pauses and calls laid out on one time line. It takes over the tweens that it is given, so set those up
/// first. A part whose owner has gone is skipped.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object* owner);

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// Starting together with what was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float time);
    Sequence& AppendCallback(Handler<> handler);
    Sequence& InsertCallback(float time, Handler<> handler);

    template <class Owner, class Function>
    Sequence& AppendCallback(Owner* owner, Function function)
    {
        return AppendCallback({owner, std::move(function)});
    }
};

} // namespace zelkor
