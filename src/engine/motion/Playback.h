#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/Tween.h"

namespace zelkor {

/// The state behind a Tween: its delay, its loops and its handlers. What happens within one loop is up to a subclass.
class Playback {
public:
    Playback(const Object* owner, float length, Ease ease) : owner(owner), length(length), ease(ease) {}
    virtual ~Playback() = default;

    bool IsActive() const { return !isKilled && owner; }
    /// Infinite for an endless one.
    float TotalTime() const;

    /// Shows the state `time` seconds after it was made, running whichever handlers lie on the way. A start or
    /// completion handler that throws is logged, so that a sequence still gets to its last call.
    void Seek(float time);
    /// Lets a looping sequence play it once more, from the start values that it read the first time.
    void Rewind();

    Handle<const Object> owner;
    float length;
    Ease ease;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Handler<> onStart;
    Handler<> onUpdate;
    Handler<> onComplete;

    float elapsed = 0;
    bool isKilled = false;
    bool isInSequence = false;
    bool isComplete = false;

protected:
    /// False once a handler has ended the tween, or has overtaken that Seek with another by completing it.
    bool Goes(unsigned seek) const { return seek == latestSeek && IsActive(); }

    unsigned latestSeek = 0;

private:
    /// `progress` is eased, and goes from 0 to 1 over a loop, or back.
    virtual void Show(float progress) = 0;
    virtual void RestartLoop() {}

    void ShowLoop(float progress);

    bool isStarted = false;
    /// Unlike isComplete, it is cleared when a sequence swings back over this part.
    bool isAtEnd = false;
    int loop = 0;
};

class StepPlayback final : public Playback {
public:
    StepPlayback(const Object* owner, float length, std::function<void(float)> step)
        : Playback(owner, length, Ease::OutQuad), step(std::move(step))
    {
    }

private:
    void Show(float progress) override { step(progress); }

    std::function<void(float)> step;
};

class SequencePlayback final : public Playback {
public:
    explicit SequencePlayback(const Object* owner) : Playback(owner, 0, Ease::Linear) {}

    void Insert(float time, std::shared_ptr<Playback> part);

    float lastAppendTime = 0;

private:
    struct Entry {
        float time;
        std::shared_ptr<Playback> part;
        bool isReached = false;
    };

    void Show(float progress) override;
    void RestartLoop() override;

    /// Sorted by time.
    std::vector<Entry> entries;
    float shownTime = 0;
};

} // namespace zelkor
