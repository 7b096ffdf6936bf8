#pragma once

#include "app/profile/ProfileModule.h"
#include "core/signals/Signal.h"
#include "scheme/profile/ProfileEventsData.h"

namespace zelkor {

struct EventConfigData;
struct PeriodConfigData;

/// Drives what is one-off or time-limited: the configured events that start at a level, their timed periods, and the
/// calendar, whose live occurrences it saves.
class ProfileEvents : public ProfileModule<ProfileEventsData> {
public:
    std::string GetModuleName() const override { return "events"; }

    void InitCalendar();
    /// The calendar's clock: UTC, shifted by the debug console's offset.
    DateTime GetTime() const;

    /// Starts what is due and returns the ids: configured events first, then "avatars" and "starfall". With
    /// `stopElapsed` those two first end a run whose active phase is over.
    std::vector<std::string> CheckEvents(bool stopElapsed);
    bool IsEventStarted(std::string_view id) const;
    /// Ends an avatar collection whose active phase is over.
    void StopEvents();

    void StartPeriods(const NullableList<PeriodConfigData>& periods);
    void StartPeriod(const NullableText& id, int durationSeconds);
    bool IsPeriodActive(std::string_view id) const;
    /// The Unix epoch when no such period is live.
    DateTime GetPeriodEndTime(std::string_view id) const;

    Signal<std::string> onEventStarted;

private:
    void StartEvent(const EventConfigData& event);
    void WhenCalendarChanged(const CalendarActiveRange& occurrence);
};

} // namespace zelkor
