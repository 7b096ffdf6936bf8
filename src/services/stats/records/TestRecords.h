#pragma once

#include <string>

#include "services/stats/ZelkorStats.h"

/// What the statistics server is told about A/B tests.
namespace zelkor {

class AbTestStartStatEvent final : public ZelkorStatEvent {
public:
    AbTestStartStatEvent() = default;
    AbTestStartStatEvent(std::string name, int group) : name(std::move(name)), group(group) {}

    std::string_view GetName() const override { return "ab_test_start"; }
    void Fill(IStatReceiver& receiver) const override;

    std::string name;
    int group = 0;
};

/// Sent at every launch for each test that is running.
class AbTestGoingStatEvent final : public ZelkorStatEvent {
public:
    AbTestGoingStatEvent() = default;
    AbTestGoingStatEvent(std::string name, int group, DateTime startDate)
        : name(std::move(name)), group(group), startDate(startDate)
    {
    }

    std::string_view GetName() const override { return "ab_test_going"; }
    void Fill(IStatReceiver& receiver) const override;

    std::string name;
    int group = 0;
    DateTime startDate;
};

} // namespace zelkor
