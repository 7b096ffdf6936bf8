#pragma once

#include "engine/base/Handler.h"
#include "engine/time/TimeSpan.h"

namespace zelkor {

/// Runs handlers later, by the UTC clock, in a pass that the entry object makes once per frame.
///
/// There is one entry per handler: scheduling an equal handler again moves its call, so any number of requests in one
/// frame give one call. Scheduling and removing are safe from any thread; the handlers run on the main thread.
class DelayedCall {
public:
    /// With no delay the handler runs on the next pass, never in the one that is running.
    static void Once(const Handler<>& handler, TimeSpan delay = {});

    /// With no interval the handler runs on every pass. Lateness adds up: a stall is not caught up.
    static void Every(const Handler<>& handler, TimeSpan interval = {});

    /// Whether there was an entry. One that the running pass has already chosen still runs in that pass.
    static bool Remove(const Handler<>& handler);

    template <std::derived_from<Object> Owner, class Function>
    static void Once(Owner* owner, Function function, TimeSpan delay = {})
    {
        Once(Handler<>(owner, std::move(function)), delay);
    }

    template <std::derived_from<Object> Owner, class Function>
    static void Every(Owner* owner, Function function, TimeSpan interval = {})
    {
        Every(Handler<>(owner, std::move(function)), interval);
    }

    template <std::derived_from<Object> Owner, class Function>
    static bool Remove(Owner* owner, Function function)
    {
        return Remove(Handler<>(owner, function));
    }

    /// Runs what is due, in the order in which it was first scheduled. An error in a handler ends the pass.
    static void Tick();

    /// Drops every entry and forgets the clock, as though nothing had been scheduled yet.
    static void RemoveAll();
};

} // namespace zelkor
