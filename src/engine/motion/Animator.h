#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace zelkor {

/// Keeps an object's animations in its template, apart from its rules. The template gives a clip for each trigger;
/// the component sets triggers, and hears the events that clips raise on their way. One clip plays at a time.
class Animator : public Component {
public:
    /// Lays the animation out on the sequence that it is handed.
    using Clip = std::function<void(Sequence&)>;

    void AddClip(std::string trigger, Clip clip);
    /// Stops the clip that plays and starts the trigger's. A trigger without a clip is an error.
    void SetTrigger(std::string_view trigger);
    /// The trigger that was set last.
    const std::string& State() const { return state; }

    /// For a clip to append: raises the event when the clip gets there.
    Handler<> Event(std::string name);
    void Listen(std::string event, Handler<> handler);

private:
    std::map<std::string, Clip, std::less<>> clips;
    std::map<std::string, Handler<>> listeners;
    std::string state;
    Sequence playing;
};

} // namespace zelkor
