#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Service.h"

namespace zelkor {

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

using EventParameters = std::vector<EventParameter>;

/// The outside service that counts what players do. It never reports a failure.
class Analytics : public Service<Analytics> {
public:
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

} // namespace zelkor
