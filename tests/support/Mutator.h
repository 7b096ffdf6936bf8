#pragma once

#include <random>
#include <string>
#include <string_view>

namespace zelkor {

/// Spoils JSON texts as a failing disk, a careless editor or a slip on the server would. A seed repeats its damage.
class Mutator {
public:
    struct Mutation {
        std::string text;
        /// What was changed and where, for a failure's message.
        std::string description;
    };

    explicit Mutator(unsigned seed) : generator(seed) {}

    /// Makes one change to a well-formed text without comments. Most changes leave it well formed.
    Mutation Mutate(const std::string& json);

    /// From 0 to `count` - 1.
    std::size_t Below(std::size_t count) { return generator() % count; }

    const auto& OneOf(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    std::string DamageBytes(std::string_view bytes);
    std::string ChangeValue(std::string_view value);
    std::string ChangeText(std::string text);
    std::string ChangeList(std::string_view list);

    std::mt19937 generator;
};

} // namespace zelkor
