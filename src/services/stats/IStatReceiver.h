#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace zelkor {

/// What a statistics record writes its fields into, one after another.
class IStatReceiver {
public:
    virtual ~IStatReceiver() = default;

    virtual void Add(std::string_view name, bool value) = 0;
    virtual void Add(std::string_view name, int value) = 0;
    virtual void Add(std::string_view name, std::int64_t value) = 0;
    virtual void Add(std::string_view name, float value) = 0;
    virtual void Add(std::string_view name, double value) = 0;
    virtual void Add(std::string_view name, DateTime value) = 0;
    virtual void Add(std::string_view name, const std::string& value) = 0;

    /// A literal would be taken for a bool.
    void Add(std::string_view name, const char* value) = delete;
};

} // namespace zelkor
