#pragma once

#include <string>
#include <type_traits>

#include "core/signals/ListenerList.h"
#include "core/time/DelayedCall.h"

namespace zelkor {

/// Restricts a listener to the fires that carry an equal tag.
struct SignalTag {
    explicit SignalTag(std::string name) : name(std::move(name)) {}
    bool operator==(const SignalTag&) const = default;

    std::string name;
};

/// How a signal hands a value to its handlers: small plain values as they are, the rest by reference.
template <class T>
using SignalValue = std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 2 * sizeof(void*), T, const T&>;

/// An event that others listen to: a public field named `on<Event>`, which its owner fires.
///
///     items.onChanged.Add(this, &Wallet::WhenItemsChanged);
///
/// Listeners are called in order. Adding an equal handler under an equal tag again changes nothing, and a listener
/// leaves by itself when its owner is gone. An error in a handler ends the fire and goes to whoever fired.
template <class... Values>
class Signal : public ListenerList<SignalTag, SignalValue<Values>...> {
    using Base = ListenerList<SignalTag, SignalValue<Values>...>;
    using Tag = std::optional<SignalTag>;

public:
    using Action = Handler<SignalValue<Values>...>;

    void Add(const Action& action) { Listen({}, action, Place::Back, Calls::All); }
    void AddFirst(const Action& action) { Listen({}, action, Place::Front, Calls::All); }
    void Once(const Action& action) { Listen({}, action, Place::Back, Calls::One); }
    void OnceFirst(const Action& action) { Listen({}, action, Place::Front, Calls::One); }

    void Add(const SignalTag& tag, const Action& action) { Listen(tag, action, Place::Back, Calls::All); }
    void AddFirst(const SignalTag& tag, const Action& action) { Listen(tag, action, Place::Front, Calls::All); }
    void Once(const SignalTag& tag, const Action& action) { Listen(tag, action, Place::Back, Calls::One); }
    void OnceFirst(const SignalTag& tag, const Action& action) { Listen(tag, action, Place::Front, Calls::One); }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function)
    {
        Add(Action(owner, std::move(function)));
    }

    template <class Owner, class Function>
    void AddFirst(Owner* owner, Function function)
    {
        AddFirst(Action(owner, std::move(function)));
    }

    template <class Owner, class Function>
    void Once(Owner* owner, Function function)
    {
        Once(Action(owner, std::move(function)));
    }

    template <class Owner, class Function>
    void OnceFirst(Owner* owner, Function function)
    {
        OnceFirst(Action(owner, std::move(function)));
    }

    void Remove(const Action& action, const Tag& tag = {}) { this->RemoveIf(Same(action, tag)); }

    template <class Owner, class Function>
    void Remove(Owner* owner, Function function)
    {
        Remove(Action(owner, std::move(function)));
    }

    using Base::RemoveAll;
    void RemoveAll(const SignalTag& tag)
    {
        this->RemoveIf([&](const auto& listener) { return listener.tag == tag; });
    }

    void Fire(SignalValue<Values>... values) { this->FireInternal({}, values...); }
    void Fire(const SignalTag& tag, SignalValue<Values>... values) { this->FireInternal(tag, values...); }

    /// Fires on the next pass of the scheduler. Requests that carry nothing merge into one fire.
    void SafeFire(SignalValue<Values>... values)
    {
        if constexpr (sizeof...(Values) == 0)
            DelayedCall::Once(this, static_cast<void (Signal::*)()>(&Signal::Fire));
        else
            DelayedCall::Once(this, [this, values...]() mutable { Fire(values...); });
    }

    void SafeFire(const SignalTag& tag, SignalValue<Values>... values)
    {
        DelayedCall::Once(this, [this, tag, values...]() mutable { Fire(tag, values...); });
    }

private:
    using Place = typename Base::Place;
    using Calls = typename Base::Calls;

    static auto Same(const Action& action, const Tag& tag)
    {
        return [&](const auto& listener) { return listener.action == action && listener.tag == tag; };
    }

    void Listen(const Tag& tag, const Action& action, Place place, Calls calls)
    {
        this->AddInternal({action, tag, calls == Calls::One}, place, Same(action, tag));
    }
};

} // namespace zelkor
