#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Error.h"

namespace zelkor {

/// The values that a screen is shown with; each screen defines their order. A value is read as the very type that was
/// given, except that a string literal is a std::string and an optional is its value or an absent one.
class PanelData {
public:
    template <class... Values>
    static PanelData Of(Values... given)
    {
        PanelData data;
        (data.values.push_back(Box(std::move(given))), ...);
        return data;
    }

    size_t Count() const { return values.size(); }
    /// False for an absent value and past the end.
    bool Has(size_t index) const { return index < values.size() && values[index].has_value(); }

    /// No value there, or one of another type, is an error.
    template <class T>
    const T& Get(size_t index) const
    {
        if (!Has(index))
            throw Error("The screen was given no value {}", index);
        const T* value = std::any_cast<T>(&values[index]);
        if (!value)
            throw Error("Value {} of the screen is a {}, not a {}", index, values[index].type().name(),
                        typeid(T).name());
        return *value;
    }

    /// For a value that may be left out. One of another type is still an error.
    template <class T>
    std::optional<T> Find(size_t index) const
    {
        return Has(index) ? std::optional<T>(Get<T>(index)) : std::nullopt;
    }

private:
    template <class T>
    static std::any Box(T value)
    {
        return value;
    }

    template <class T>
    static std::any Box(std::optional<T> value)
    {
        return value ? Box(std::move(*value)) : std::any();
    }

    static std::any Box(std::nullopt_t) { return {}; }
    static std::any Box(const char* text) { return std::string(text); }

    std::vector<std::any> values;
};

} // namespace zelkor
