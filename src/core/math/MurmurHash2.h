#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zelkor {

/// The 32-bit MurmurHash2, except that empty input gives 0. It turns seed texts into seeds, so it must never change.
class MurmurHash2 {
public:
    static constexpr std::uint32_t kDefaultSeed = 0xC58F1A7A;

    static std::uint32_t GetUint(std::span<const std::uint8_t> bytes, std::uint32_t seed = kDefaultSeed);
    static std::uint32_t GetUint(std::string_view text);
    static int GetInt(std::string_view text) { return static_cast<int>(GetUint(text)); }
};

} // namespace zelkor
