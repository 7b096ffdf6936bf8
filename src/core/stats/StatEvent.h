#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Object.h"

namespace zelkor {

/// The base of what travels on the Stats bus: something that happened in the game, for whoever reports it.
class StatEvent : public Object, public std::enable_shared_from_this<StatEvent> {
public:
    virtual std::string_view GetName() const = 0;

    void Fire() const;

    /// Only for an event that a shared pointer owns. Asking again before it has fired moves the one pending fire.
    void FireLater(float seconds) const;
};

} // namespace zelkor
