#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/signals/Signal.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "ui/lang/LangKey.h"

namespace zelkor {

class AnimatedBlock;
class LangText;

/// Shows the time left until a date, once a second, and an elapsed look after it.
///
///     timer->SetKeys("#timer_2b", "#starfall_done").SetProvider(&Calendar::GetTime).Countdown(endTime);
class CountdownTimer : public Component {
public:
    using TimeProvider = std::function<DateTime()>;

    static DateTime LocalTimeProvider();
    static DateTime UTCTimeProvider();

    /// The active text reads the seconds left from the value named by `timeKey`.
    CountdownTimer& SetKeys(LangKey active, std::optional<LangKey> elapsed = {});
    /// An empty provider leaves the clock as it is.
    CountdownTimer& SetProvider(TimeProvider provider);

    void Countdown(DateTime finish);
    /// Only the look: it neither fires onComplete nor stops a countdown.
    void SetElapsed();
    void Stop();

    /// On the scheduler's pass after zero was reached.
    Signal<> onComplete;

    LangText* label = nullptr;
    std::string timeKey = "seconds";
    /// Both are optional.
    AnimatedBlock* activeBlock = nullptr;
    AnimatedBlock* elapsedBlock = nullptr;

private:
    void Tick();
    void ShowSeconds(int seconds);
    void ShowElapsed();

    TimeProvider timeProvider = UTCTimeProvider;
    DateTime finishDate;
    std::optional<LangKey> activeKey;
    std::optional<LangKey> elapsedKey;
};

} // namespace zelkor
