/*
 * Maps triggers to clips that fill a fresh sequence, and events to handlers that are looked up
 * only when the sequence gets there.
 */
#include "engine/motion/Animator.h"

#include "engine/base/Error.h"
#include "engine/scene/Node.h"

namespace zelkor {

void Animator::AddClip(std::string trigger, Clip clip)
{
    clips[std::move(trigger)] = std::move(clip);
}

void Animator::SetTrigger(std::string_view trigger)
{
    const auto clip = clips.find(trigger);
    // Thrown before anything changes, so the running clip and the state survive an unknown
    // trigger.
    if (clip == clips.end())
        throw Error("The animator of {} has no trigger {}", GetNode().Path(), trigger);

    state = clip->first;
    playing.Kill();
    playing = Sequence(this);
    clip->second(playing);
}

Handler<> Animator::Event(std::string name)
{
    return {this, [this, name = std::move(name)] { listeners[name](); }};
}

void Animator::Listen(std::string event, Handler<> handler)
{
    listeners[std::move(event)] = std::move(handler);
}

} // namespace zelkor
