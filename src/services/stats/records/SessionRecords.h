#pragma once

#include <string>

#include "services/stats/ZelkorStats.h"

/// What the statistics server is told about launches, sessions and pauses.
namespace zelkor {

/// The base of the records that describe the device. A new one holds what the device reports.
class DeviceStatEvent : public ZelkorStatEvent {
public:
    std::string os;
    int cpuCount = 0;
    /// In megahertz.
    int cpuClock = 0;
    /// Both in megabytes.
    int ramSize = 0;
    int gpuSize = 0;
    int screenWidth = 0;
    int screenHeight = 0;

protected:
    DeviceStatEvent();

    void FillDevice(IStatReceiver& receiver) const;
};

/// The game has started.
class VisitStatEvent final : public DeviceStatEvent {
public:
    std::string_view GetName() const override { return "visit"; }
    void Fill(IStatReceiver& receiver) const override;
};

class ApplicationPauseStatEvent final : public DeviceStatEvent {
public:
    explicit ApplicationPauseStatEvent(bool isPause) : isPause(isPause) {}

    std::string_view GetName() const override { return "application_pause"; }
    void Fill(IStatReceiver& receiver) const override;

    /// False for a resume.
    bool isPause = false;
};

class IdSessionIncreaseStatEvent final : public ZelkorStatEvent {
public:
    std::string_view GetName() const override { return "id_session_increase"; }
};

} // namespace zelkor
