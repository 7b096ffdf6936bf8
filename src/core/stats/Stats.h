#pragma once

#include "core/signals/Bus.h"
#include "core/stats/StatEvent.h"

namespace zelkor {

/// The game's bus of statistics and level events. The game sends; the analytics and attribution adapters listen, to
/// every event or, with `Add<E>`, to one exact class.
class Stats {
public:
    static void Send(const StatEvent& statEvent) { statEvent.Fire(); }

    static void SendLater(const std::shared_ptr<const StatEvent>& statEvent, float seconds = 1)
    {
        statEvent->FireLater(seconds);
    }

    template <std::derived_from<StatEvent> E>
    static void SendLater(E statEvent, float seconds = 1)
    {
        SendLater(std::make_shared<E>(std::move(statEvent)), seconds);
    }

    template <class E = void>
    static void Add(const Bus<StatEvent>::Action<E>& handler)
    {
        bus.Add<E>(handler);
    }

    template <class E = void, class Owner, class Function>
    static void Add(Owner* owner, Function function)
    {
        bus.Add<E>(owner, std::move(function));
    }

    template <class E = void>
    static void Remove(const Bus<StatEvent>::Action<E>& handler)
    {
        bus.Remove<E>(handler);
    }

    template <class E = void, class Owner, class Function>
    static void Remove(Owner* owner, Function function)
    {
        bus.Remove<E>(owner, function);
    }

private:
    friend class StatEvent;

    static inline Bus<StatEvent> bus;
};

} // namespace zelkor
