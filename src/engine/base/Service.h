#pragma once

#include <typeinfo>

#include "engine/base/Error.h"

namespace zelkor {

/// The base of each interface that a host fills in. The host owns the implementation; making one installs it, and
/// destructing it brings back the one before, so a test replaces a service by declaring another.
template <class Interface>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static Interface& Get()
    {
        if (!current)
            throw Error("The host supplies no {}", typeid(Interface).name());
        return static_cast<Interface&>(*current);
    }

    /// For the few that a host may do without.
    static bool IsSupplied() { return current != nullptr; }

protected:
    Service() { current = this; }
    virtual ~Service()
    {
        Service** link = &current;
        while (*link != this)
            link = &(*link)->previous;
        *link = previous;
    }

private:
    static inline Service* current = nullptr;
    Service* previous = current;
};

} // namespace zelkor
