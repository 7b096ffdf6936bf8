/*
 * Makes tweens and sequences and plays them. Each factory wraps a setter or a callback in a step
 * function, and the Tween constructor puts the playback into `playing`, which AdvanceAll walks to
 * move elapsed times on and drop what has ended. A Tween holds only a weak pointer, so setters,
 * Complete and Kill do nothing once the playback is gone. A tween inserted in a sequence leaves
 * `playing`, and from then on the sequence owns it and seeks it.
 */
#include "engine/motion/Tween.h"

#include <cmath>
#include <optional>

#include "engine/base/Error.h"
#include "engine/graphics/Graphic.h"
#include "engine/motion/Playback.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"

namespace zelkor {
namespace {

// Holds the strong references that keep free tweens alive. It is allocated and never freed, so it
// can still be used while static objects are destroyed at exit.
auto& playing = *new std::vector<std::shared_ptr<Playback>>;

std::shared_ptr<Playback> Steps(const Object* owner, float time, std::function<void(float)> step)
{
    return std::make_shared<StepPlayback>(owner, std::max(time, 0.0f), std::move(step));
}

/// Takes a property of `target` from whatever it is at the first step to `to`.
template <class Target, class T, class Get, class Set>
std::shared_ptr<Playback> Towards(Target& target, T to, float time, Get get, Set set)
{
    // The reference stays usable because the target is also the owner, and Seek stops once that is
    // gone. `from` lives in the step itself, so it is read once, after the delay, and later loops
    // start from the same value.
    return Steps(&target, time, [=, &target, from = std::optional<T>()](float progress) mutable {
        if (!from)
            from = std::invoke(get, target);
        // At 1 the target value is set as given, because Lerp may round to just beside it.
        std::invoke(set, target, progress == 1 ? to : Lerp(*from, to, progress));
    });
}

template <class Field, class T>
Tween& Set(Tween& tween, const std::weak_ptr<Playback>& playback, Field Playback::*field, T value)
{
    if (const auto state = playback.lock())
        (*state).*field = std::move(value);
    return tween;
}

/// A step that throws would throw again in every frame, so it ends its tween.
void SeekGuarded(Playback& playback, float time)
{
    try {
        playback.Seek(time);
    } catch (...) {
        playback.isKilled = true;
        LogCurrentException();
    }
}

} // namespace

Tween::Tween(std::shared_ptr<Playback> made) : playback(made)
{
    playing.push_back(std::move(made));
}

Tween Tween::Value(const Object* owner, float from, float to, float time, std::function<void(float)> apply)
{
    return Tween(Steps(owner, time, [=](float progress) { apply(progress == 1 ? to : Lerp(from, to, progress)); }));
}

Tween Tween::Move(Node& node, Vec2 position, float time)
{
    return Tween(Towards(node, position, time, &Node::Position, &Node::SetPosition));
}

Tween Tween::MoveLocal(Node& node, Vec2 localPosition, float time)
{
    return Tween(Towards(node, localPosition, time, &Node::LocalPosition, &Node::SetLocalPosition));
}

Tween Tween::MoveWorld(Node& node, Vec2 worldPosition, float time)
{
    return Tween(Towards(node, worldPosition, time, &Node::WorldPosition, &Node::SetWorldPosition));
}

Tween Tween::Resize(Node& node, Vec2 size, float time)
{
    return Tween(Towards(node, size, time, &Node::Size, &Node::SetSize));
}

Tween Tween::Scale(Node& node, Vec2 scale, float time)
{
    return Tween(Towards(node, scale, time, &Node::Scale, [](Node& target, Vec2 value) { target.SetScale(value); }));
}

Tween Tween::Rotate(Node& node, float degrees, float time)
{
    return Tween(Towards(node, degrees, time, &Node::Rotation, &Node::SetRotation));
}

Tween Tween::Tint(Graphic& graphic, Color color, float time)
{
    return Tween(Towards(graphic, color, time, &Graphic::GetColor, &Graphic::SetColor));
}

Tween Tween::Fade(Graphic& graphic, float alpha, float time)
{
    const auto get = [](const Graphic& target) { return target.GetColor().a; };
    return Tween(Towards(graphic, alpha, time, get, &Graphic::SetAlpha));
}

Tween Tween::Fade(AlphaGroup& group, float alpha, float time)
{
    const auto set = [](AlphaGroup& target, float value) { target.alpha = value; };
    return Tween(Towards(group, alpha, time, &AlphaGroup::alpha, set));
}

Tween Tween::Shake(const Object* owner, float strength, int vibrato, float time, std::function<void(float)> apply)
{
    // A vibrato of 10 over 0.5 seconds makes 5 half swings, and at t = 0.1 the value is 0.9 of the
    // strength. The minimum of 2 leaves room for one swing to each side.
    const float halfSwings = std::max(2.0f, std::round(float(vibrato) * time));
    const auto step = [=](float t) { apply(strength * std::sin(t * halfSwings * kPi) * (1 - t)); };
    // The default OutQuad would crowd the swings together at the start.
    return Tween(Steps(owner, time, step)).SetEase(Ease::Linear);
}

Tween& Tween::SetEase(Ease ease)
{
    return Set(*this, playback, &Playback::ease, ease);
}

Tween& Tween::SetDelay(float delay)
{
    return Set(*this, playback, &Playback::delay, std::max(delay, 0.0f));
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    Set(*this, playback, &Playback::loopType, type);
    return Set(*this, playback, &Playback::loops, loops == 0 ? 1 : loops);
}

Tween& Tween::OnStart(Handler<> handler)
{
    return Set(*this, playback, &Playback::onStart, std::move(handler));
}

Tween& Tween::OnUpdate(Handler<> handler)
{
    return Set(*this, playback, &Playback::onUpdate, std::move(handler));
}

Tween& Tween::OnComplete(Handler<> handler)
{
    return Set(*this, playback, &Playback::onComplete, std::move(handler));
}

bool Tween::IsActive() const
{
    const auto state = playback.lock();
    return state && state->IsActive() && !state->isComplete;
}

float Tween::TotalTime() const
{
    return IsActive() ? playback.lock()->TotalTime() : 0;
}

void Tween::Complete() const
{
    if (const auto state = playback.lock(); IsActive() && state->loops > 0) {
        state->elapsed = state->TotalTime();
        SeekGuarded(*state, state->elapsed);
    }
}

void Tween::Kill() const
{
    if (const auto state = playback.lock())
        state->isKilled = true;
}

void Tween::KillAll(const Object* owner)
{
    for (const auto& state : playing)
        state->isKilled |= state->owner == owner;
}

void Tween::AdvanceAll(float step)
{
    // What a handler makes on the way has its first step in the next frame.
    for (size_t i = 0, count = playing.size(); i < count; ++i) {
        // The reference holds even if a handler adds tweens and the vector moves, since the
        // playback itself stays put and nothing is erased before the loop ends.
        Playback& state = *playing[i];
        if (!state.isInSequence && !state.isComplete)
            SeekGuarded(state, state.elapsed += step);
    }
    // Parts of a sequence are dropped too: their entries hold them now.
    std::erase_if(playing,
                  [](const auto& state) { return state->isInSequence || state->isComplete || !state->IsActive(); });
}

namespace {

std::shared_ptr<SequencePlayback> TimeLine(const std::weak_ptr<Playback>& playback)
{
    // A Sequence is either empty or built around a SequencePlayback, so the cast holds, and null
    // passes through.
    return std::static_pointer_cast<SequencePlayback>(playback.lock());
}

} // namespace

Sequence::Sequence(const Object* owner) : Tween(std::make_shared<SequencePlayback>(owner)) {}

Sequence& Sequence::Append(const Tween& tween)
{
    return AppendInterval(0).Join(tween);
}

Sequence& Sequence::Join(const Tween& tween)
{
    const auto line = TimeLine(playback);
    return Insert(line ? line->lastAppendTime : 0, tween);
}

Sequence& Sequence::Insert(float time, const Tween& tween)
{
    const auto line = TimeLine(playback);
    if (const auto part = tween.playback.lock(); line && part)
        line->Insert(time, part);
    return *this;
}

Sequence& Sequence::AppendInterval(float time)
{
    // The pause counts as the last thing appended, so a Join after it starts with the pause, and
    // an Append starts when it is over.
    if (const auto line = TimeLine(playback))
        line->lastAppendTime = std::exchange(line->length, line->length + std::max(time, 0.0f));
    return *this;
}

Sequence& Sequence::AppendCallback(Handler<> handler)
{
    const auto line = TimeLine(playback);
    return AppendInterval(0).InsertCallback(line ? line->length : 0, std::move(handler));
}

Sequence& Sequence::InsertCallback(float time, Handler<> handler)
{
    // A call is a tween of no length whose completion runs the handler. Completion is cleared only
    // by a rewind, so a Yoyo loop that swings back over it does not call again.
    return Insert(time, Tween(Steps(WholeRun(), 0, [](float) {})).OnComplete(std::move(handler)));
}

} // namespace zelkor
