/*
 * Hashes bytes in blocks of four, then the one to three left over, and mixes the result once more.
 * Texts take the same path with the default seed.
 */
#include "core/math/MurmurHash2.h"

namespace zelkor {
namespace {

constexpr std::uint32_t kMultiplier = 0x5BD1E995;
constexpr int kShift = 24;
constexpr std::size_t kBlockSize = 4;

// Put together byte by byte, so the result is the same on a machine of either byte order: 01 02
// gives 0x0201.
std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= std::uint32_t{bytes[i]} << (8 * i);
    return value;
}

} // namespace

std::uint32_t MurmurHash2::GetUint(std::span<const std::uint8_t> bytes, std::uint32_t seed)
{
    if (bytes.empty())
        return 0;

    std::uint32_t hash = seed ^ static_cast<std::uint32_t>(bytes.size());
    for (; bytes.size() >= kBlockSize; bytes = bytes.subspan(kBlockSize)) {
        std::uint32_t block = LittleEndian(bytes.first(kBlockSize)) * kMultiplier;
        block = (block ^ (block >> kShift)) * kMultiplier;
        hash = (hash * kMultiplier) ^ block;
    }
    // Seven bytes, for instance, make one block and a tail of three.
    if (!bytes.empty())
        hash = (hash ^ LittleEndian(bytes)) * kMultiplier;

    hash = (hash ^ (hash >> 13)) * kMultiplier;
    return hash ^ (hash >> 15);
}

std::uint32_t MurmurHash2::GetUint(std::string_view text)
{
    return GetUint({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace zelkor
