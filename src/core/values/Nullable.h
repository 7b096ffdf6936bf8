#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace zelkor {

/// Starts a nullable text, list or map off as an empty one. `= {}` makes it null.
inline constexpr struct EmptyTag {
} kEmpty;

[[noreturn]] void FailOnNull(const std::type_info& type);

/// A value that may be null, which is not the same as empty. It copies as a value, and reaching through a null one
/// is an error rather than undefined.
///
///     for (const auto& goal : *level.goals)            the list has to be there
///     for (const auto& id : pack.actions.OrEmpty())    null reads as empty
///     data.started.OrCreate().push_back(id);           null becomes empty first
///     if (goal.name == "score")                        null equals no value
template <class T>
class Nullable {
    static constexpr bool kIsText = std::same_as<T, std::string>;

public:
    Nullable() = default;
    Nullable(std::nullopt_t) {}
    Nullable(std::nullptr_t) {}
    Nullable(EmptyTag) : held(T{}) {}
    Nullable(const T& value) : held(value) {}
    Nullable(T&& value) : held(std::move(value)) {}

    template <std::same_as<T> U>
    Nullable(std::optional<U> value) : held(std::move(value))
    {
    }

    template <class Chars>
    requires(kIsText && (std::same_as<Chars, std::string_view> || std::is_convertible_v<Chars, const char*>))
        Nullable(Chars text)
        : held(T(text))
    {
    }

    template <class Collection = T>
    requires(!kIsText) Nullable(std::initializer_list<typename Collection::value_type> elements) : held(T(elements)) {}

    explicit operator bool() const { return held.has_value(); }
    bool IsNull() const { return !held; }
    bool IsNullOrEmpty() const { return !held || held->empty(); }

    T& operator*() & { return Require(held); }
    const T& operator*() const& { return Require(held); }
    T operator*() && { return std::move(Require(held)); }
    T* operator->() { return &Require(held); }
    const T* operator->() const { return &Require(held); }

    const T& OrEmpty() const&
    {
        static const T empty{};
        return held ? *held : empty;
    }

    T OrEmpty() && { return held ? std::move(*held) : T{}; }
    T& OrCreate() { return held ? *held : held.emplace(T{}); }

    /// A text goes wherever a string does; as with `*`, it has to be there.
    operator const std::string&() const requires kIsText { return **this; }

    operator std::string_view() const requires kIsText { return **this; }

    bool operator==(std::nullopt_t) const { return !held; }
    bool operator==(std::nullptr_t) const { return !held; }

    template <class U>
    bool operator==(const Nullable<U>& other) const
    {
        return held && other ? *held == *other : !held && !other;
    }

    template <class U>
    bool operator==(const U& value) const
    {
        return held && *held == value;
    }

private:
    static auto& Require(auto& optional)
    {
        if (!optional)
            FailOnNull(typeid(T));
        return *optional;
    }

    std::optional<T> held;
};

using NullableText = Nullable<std::string>;

template <class Element>
using NullableList = Nullable<std::vector<Element>>;

} // namespace zelkor

/// A null text formats as an empty one.
template <>
struct fmt::formatter<zelkor::NullableText> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }

    auto format(const zelkor::NullableText& text, format_context& context) const
    {
        return fmt::format_to(context.out(), "{}", text.OrEmpty());
    }
};
