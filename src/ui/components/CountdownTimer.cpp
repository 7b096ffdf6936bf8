/*
 * Counts down to a date by asking the time provider anew at each tick, so late or missed ticks
 * don't add up to an error. Countdown subscribes Tick to the one-second signal, and Tick
 * unsubscribes itself at zero and changes the look.
 */
#include "ui/components/CountdownTimer.h"

#include <algorithm>
#include <limits>

#include "core/time/Ticker.h"
#include "engine/base/Error.h"
#include "engine/time/Clock.h"
#include "ui/lang/LangText.h"
#include "ui/motion/AnimatedBlock.h"

namespace zelkor {
namespace {

/// The text adds a second of its own, which must still fit.
constexpr std::int64_t kMaxSeconds = std::numeric_limits<int>::max() - 1;

void SwapBlocks(AnimatedBlock* shown, AnimatedBlock* hidden)
{
    if (shown)
        shown->Show();
    if (hidden)
        hidden->Hide();
}

} // namespace

DateTime CountdownTimer::LocalTimeProvider()
{
    return Clock::LocalNow();
}

DateTime CountdownTimer::UTCTimeProvider()
{
    return Clock::UtcNow();
}

CountdownTimer& CountdownTimer::SetKeys(LangKey active, std::optional<LangKey> elapsed)
{
    activeKey = std::move(active);
    elapsedKey = std::move(elapsed);
    return *this;
}

CountdownTimer& CountdownTimer::SetProvider(TimeProvider provider)
{
    if (provider)
        timeProvider = std::move(provider);
    return *this;
}

void CountdownTimer::Countdown(DateTime finish)
{
    finishDate = finish;
    SwapBlocks(activeBlock, elapsedBlock);
    // Subscribed before the first Tick, which removes the subscription again when the date has
    // already passed.
    Ticker::onEverySecond.Add(this, &CountdownTimer::Tick);
    Tick();
}

void CountdownTimer::SetElapsed()
{
    ShowSeconds(0);
    ShowElapsed();
}

void CountdownTimer::Stop()
{
    Ticker::onEverySecond.Remove(this, &CountdownTimer::Tick);
}

void CountdownTimer::Tick()
{
    // Clamped as 64 bits, before the cast to int could overflow. Fractions are cut: 59.9 s left
    // shows 59, and 0.9 s left is already zero and ends the countdown.
    const int seconds = int(std::clamp<std::int64_t>((finishDate - timeProvider()) / 1s, 0, kMaxSeconds));
    ShowSeconds(seconds);
    if (seconds > 0)
        return;

    Stop();
    onComplete.SafeFire();
    ShowElapsed();
}

void CountdownTimer::ShowSeconds(int seconds)
{
    // SetKeys must come before Countdown and SetElapsed alike, as both show the active text first.
    if (!activeKey)
        throw Error("The countdown has no text to show");
    label->Set(activeKey->Add(timeKey, seconds));
}

void CountdownTimer::ShowElapsed()
{
    if (elapsedKey)
        label->Set(*elapsedKey);
    SwapBlocks(elapsedBlock, activeBlock);
}

} // namespace zelkor
