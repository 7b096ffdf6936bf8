#pragma once

#include <type_traits>
#include <typeindex>

#include "core/signals/ListenerList.h"
#include "core/time/DelayedCall.h"

namespace zelkor {

/// Carries events of a class family that derives from T. `Add(handler)` listens to all of them; `Add<E>(handler)` to
/// those whose run-time class is exactly E. A bus holds one listener per handler, whatever class it was added for, and
/// otherwise behaves like a Signal. `Bus<>` has no base class, and so only typed listeners.
template <class T = void>
class Bus : public ListenerList<std::type_index, const T*> {
    using Base = ListenerList<std::type_index, const T*>;

public:
    /// The handler for events of class E, or for every event when E is void.
    template <class E>
    using Action = Handler<const std::conditional_t<std::is_void_v<E>, T, E>&>;

    template <class E = void>
    void Add(const Action<E>& action)
    {
        Listen<E>(action, Place::Back, Calls::All);
    }

    template <class E = void, class Owner, class Function>
    void Add(Owner* owner, Function function)
    {
        Add<E>(Action<E>(owner, std::move(function)));
    }

    template <class E = void>
    void AddFirst(const Action<E>& action)
    {
        Listen<E>(action, Place::Front, Calls::All);
    }

    template <class E = void, class Owner, class Function>
    void AddFirst(Owner* owner, Function function)
    {
        AddFirst<E>(Action<E>(owner, std::move(function)));
    }

    template <class E = void>
    void Once(const Action<E>& action)
    {
        Listen<E>(action, Place::Back, Calls::One);
    }

    template <class E = void, class Owner, class Function>
    void Once(Owner* owner, Function function)
    {
        Once<E>(Action<E>(owner, std::move(function)));
    }

    template <class E = void>
    void OnceFirst(const Action<E>& action)
    {
        Listen<E>(action, Place::Front, Calls::One);
    }

    template <class E = void, class Owner, class Function>
    void OnceFirst(Owner* owner, Function function)
    {
        OnceFirst<E>(Action<E>(owner, std::move(function)));
    }

    template <class E = void>
    void Remove(const Action<E>& action)
    {
        this->RemoveIf(Same(Convert(action)));
    }

    template <class E = void, class Owner, class Function>
    void Remove(Owner* owner, Function function)
    {
        Remove<E>(Action<E>(owner, std::move(function)));
    }

    using Base::RemoveAll;
    template <class E>
    void RemoveAll()
    {
        this->RemoveIf([](const auto& listener) { return listener.tag == std::type_index(typeid(E)); });
    }

    template <class E>
    void Fire(const E& event)
    {
        // With no base class to cast down from, a listener needs the address of the whole object.
        if constexpr (std::is_void_v<T> && std::is_polymorphic_v<E>)
            this->FireInternal(typeid(event), dynamic_cast<const void*>(&event));
        else
            this->FireInternal(typeid(event), &event);
    }

    /// Fires a copy of the event on the next pass of the scheduler. Requests never merge.
    template <class E>
    void SafeFire(E event)
    {
        DelayedCall::Once(this, [this, event = std::move(event)] { Fire(event); });
    }

private:
    using Place = typename Base::Place;
    using Calls = typename Base::Calls;

    template <class E>
    static Handler<const T*> Convert(const Handler<const E&>& action)
    {
        return action.template Wrapped<const T*>(
            [](const auto& inner, const T* event) { inner(*static_cast<const E*>(event)); });
    }

    static auto Same(Handler<const T*> action)
    {
        return [action](const auto& listener) { return listener.action == action; };
    }

    template <class E>
    void Listen(const Action<E>& action, Place place, Calls calls)
    {
        const auto wrapper = Convert(action);
        const auto tag = std::is_void_v<E> ? std::nullopt : std::optional<std::type_index>(typeid(E));
        this->AddInternal({wrapper, tag, calls == Calls::One}, place, Same(wrapper));
    }
};

} // namespace zelkor
