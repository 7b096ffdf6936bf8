#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/Object.h"

namespace zelkor {

/// Something to call later that never runs once its owner is gone. Cheap to copy.
///
///     {this, &Wallet::WhenItemsChanged}   equal to any handler of that member function on that object
///     &Ticker::TickSecond                 equal to any handler of that function
///     {this, [=] { ... }}                 equal only to its own copies; a static service names WholeRun()
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class... Params>
    requires std::is_invocable_v<void (*)(Params...), Args...> Handler(void (*function)(Params...))
        : target(new Closure<void (*)(Params...)>(WholeRun(), NameOf(function), function))
    {
    }

    template <std::derived_from<Object> Owner, class Function>
    requires std::is_member_function_pointer_v<Function> Handler(Owner* owner, Function member)
        : target(new Member<Owner, Function>(owner, member))
    {
    }

    template <std::invocable<Args...> Function>
    requires(!std::is_member_function_pointer_v<Function>) Handler(const Object* owner, Function closure)
        : target(new Closure<Function>(owner, {}, std::move(closure)))
    {
    }

    /// False when there is nothing to call, or its owner is gone.
    explicit operator bool() const { return target && target->owner; }

    /// Does nothing when the handler tests false.
    void operator()(Args... args) const
    {
        // The call may drop the last copy of this very handler.
        if (const auto held = target; held && held->owner)
            held->Call(std::forward<Args>(args)...);
    }

    bool operator==(const Handler& other) const
    {
        if (target == other.target)
            return true;
        return target && other.target && target->name && target->name == other.target->name &&
               target->owner == other.target->owner;
    }

    /// A handler that runs `wrapper(*this, others...)`. It has this one's owner, and equals the wrappers of equal
    /// handlers. The wrapper of a function or a member function also equals the handler itself.
    template <class... Others, class Wrapper>
    Handler<Others...> Wrapped(Wrapper wrapper) const
    {
        if (!*this)
            return {};

        using Result = Handler<Others...>;
        auto call = [inner = *this, wrapper = std::move(wrapper)](Others... others) { wrapper(inner, others...); };
        const Name name = target->name ? target->name : NameOf(target.get());
        Result result;
        result.target = typename Result::Shared(
            new typename Result::template Closure<decltype(call)>(target->owner.Get(), name, std::move(call)));
        return result;
    }

private:
    template <class...>
    friend class Handler;

    /// The bytes of a function pointer or a member function pointer. A closure has none.
    using Name = std::optional<std::array<char, 2 * sizeof(void*)>>;

    template <class Pointer>
    static Name NameOf(Pointer pointer)
    {
        Name name{std::in_place};
        std::memcpy(name->data(), &pointer, sizeof pointer);
        return name;
    }

    struct Target {
        Target(const Object* owner, Name name) : owner(owner), name(name) {}
        virtual ~Target() = default;
        virtual void Call(Args... args) = 0;

        Handle<const Object> owner;
        Name name;
    };

    template <class Owner, class Function>
    struct Member final : Target {
        Member(Owner* object, Function member) : Target(object, NameOf(member)), object(object), member(member) {}
        void Call(Args... args) override { (object->*member)(std::forward<Args>(args)...); }

        Owner* object;
        Function member;
    };

    template <class Function>
    struct Closure final : Target {
        Closure(const Object* owner, Name name, Function function) : Target(owner, name), function(std::move(function))
        {
        }
        void Call(Args... args) override { function(std::forward<Args>(args)...); }

        Function function;
    };

    /// Takes the target by its base, so that every handler shares one instantiation of the reference count.
    struct Shared : std::shared_ptr<Target> {
        Shared() = default;
        explicit Shared(Target* target) : std::shared_ptr<Target>(target) {}
    };

    Shared target;
};

} // namespace zelkor
