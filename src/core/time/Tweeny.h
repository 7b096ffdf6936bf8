#pragma once

#include <memory>

#include "engine/base/Handler.h"
#include "engine/time/TimeSpan.h"

namespace zelkor {

/// A linear tween of one progress value, advanced by the ticker. It knows nothing of what is animated: its handlers
/// read `rate`. One made by Play stays alive for as long as it runs. Times are in seconds.
class Tweeny : public Object, public std::enable_shared_from_this<Tweeny> {
public:
    /// Starts one loop. Its first step has already run when this returns.
    static std::shared_ptr<Tweeny> Play(float time);

    /// An error in either handler is logged as a warning, and the tween goes on.
    Tweeny& OnUpdate(Handler<Tweeny&> handler);
    Tweeny& OnComplete(Handler<Tweeny&> handler);

    /// Disposes of the tween when it completes.
    Tweeny& Once();
    Tweeny& SetLoops(int count, bool isYoyo);
    Tweeny& SetDelay(float time);
    Tweeny& ResetTime(float time);

    Tweeny& Start();
    Tweeny& Restart();
    Tweeny& Stop();
    Tweeny& Pause() { return Stop(); }

    void Tick(TimeSpan span);
    void Update();

    /// Stops for good and drops the handlers, after jumping to the end if asked.
    void Dispose(bool complete);

    float Total() const { return loopTime * static_cast<float>(loops); }

    float loopTime = 0;
    /// Counted from the start, the delay included.
    float current = 0;
    float rate = 0;
    float delay = 0;
    /// Zero is endless.
    int loops = 1;
    /// Every second loop runs backwards.
    bool yoyo = false;
    bool disposeAfterComplete = false;
    bool isDisposed = false;

private:
    void Step(float elapsed);
    bool HasEnded(float elapsed) const { return loops != 0 && elapsed >= Total(); }
    float RateAt(float elapsed) const;
    void Call(const Handler<Tweeny&>& handler);

    Handler<Tweeny&> completeHandler;
    Handler<Tweeny&> updateHandler;
};

} // namespace zelkor
