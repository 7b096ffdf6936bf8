/*
 * Advances a progress value by the ticker's spans. Start subscribes Tick, which adds each span to
 * `current`; Update hands the time past the delay to Step, which sets `rate`, calls the update
 * handler and, at the end, unsubscribes and calls the completion handler.
 */
#include "core/time/Tweeny.h"

#include <algorithm>
#include <cmath>

#include "core/time/Ticker.h"
#include "engine/base/Log.h"

namespace zelkor {

std::shared_ptr<Tweeny> Tweeny::Play(float time)
{
    auto tween = std::make_shared<Tweeny>();
    tween->ResetTime(time).Start();
    return tween;
}

Tweeny& Tweeny::OnUpdate(Handler<Tweeny&> handler)
{
    updateHandler = std::move(handler);
    return *this;
}

Tweeny& Tweeny::OnComplete(Handler<Tweeny&> handler)
{
    completeHandler = std::move(handler);
    return *this;
}

Tweeny& Tweeny::Once()
{
    disposeAfterComplete = true;
    return *this;
}

Tweeny& Tweeny::SetLoops(int count, bool isYoyo)
{
    loops = count;
    yoyo = isYoyo;
    return *this;
}

Tweeny& Tweeny::SetDelay(float time)
{
    delay = time;
    return *this;
}

Tweeny& Tweeny::ResetTime(float time)
{
    loopTime = time;
    current = 0;
    return *this;
}

Tweeny& Tweeny::Start()
{
    // The subscription itself holds a shared pointer, so a running tween needs no other owner. For
    // a tween that no shared_ptr owns, the lock gives null and nothing is kept alive.
    const auto keepAlive = [self = weak_from_this().lock()](const auto& tick, TimeSpan span) { tick(span); };
    Ticker::onSpanTick.Add(Handler<TimeSpan>(this, &Tweeny::Tick).Wrapped<TimeSpan>(keepAlive));
    Update();
    return *this;
}

Tweeny& Tweeny::Restart()
{
    current = 0;
    return Start();
}

Tweeny& Tweeny::Stop()
{
    Ticker::onSpanTick.Remove(this, &Tweeny::Tick);
    return *this;
}

void Tweeny::Tick(TimeSpan span)
{
    current += static_cast<float>(TotalSeconds(span));
    Update();
}

void Tweeny::Update()
{
    if (current >= delay)
        Step(current - delay);
}

void Tweeny::Dispose(bool complete)
{
    // Set before the jump to the end, because Step calls Dispose again when `disposeAfterComplete`
    // is set, and that inner call has to return at once.
    if (std::exchange(isDisposed, true))
        return;

    // Stop may release the last owner, and the handlers are still cleared after it.
    const auto self = weak_from_this().lock();
    if (complete) {
        current = delay + Total();
        Step(Total());
    }
    Stop();
    completeHandler = {};
    updateHandler = {};
}

void Tweeny::Step(float elapsed)
{
    // A handler may let go of the tween.
    const auto self = weak_from_this().lock();
    rate = RateAt(elapsed);
    Call(updateHandler);
    if (!HasEnded(elapsed))
        return;

    // Unsubscribing first lets the completion handler call Restart without losing the new
    // subscription.
    Stop();
    Call(completeHandler);
    if (disposeAfterComplete)
        Dispose(false);
}

float Tweeny::RateAt(float elapsed) const
{
    // The end needs its own answer, as fmod would give 0 there. Two yoyo loops finish back at 0,
    // three at 1.
    if (HasEnded(elapsed))
        return yoyo && loops % 2 == 0 ? 0.f : 1.f;
    // Only an endless tween gets here with no loop time; this keeps it from dividing by zero.
    if (loopTime == 0)
        return 0;

    const float share = std::fmod(elapsed, loopTime) / loopTime;
    // With a loop time of 2, an elapsed 2.5 is a quarter into loop 1, an odd one, so a yoyo gives
    // 0.75.
    const bool isBackwards = yoyo && std::fmod(std::floor(elapsed / loopTime), 2.f) == 1;
    return std::clamp(isBackwards ? 1 - share : share, 0.f, 1.f);
}

void Tweeny::Call(const Handler<Tweeny&>& handler)
{
    try {
        handler(*this);
    } catch (const std::exception& exception) {
        Log::Warning("{}", exception.what());
    }
}

} // namespace zelkor
