#pragma once

#include <cstdint>

#include "engine/base/Color.h"

/// The packed colours of the configuration.
namespace zelkor::ColorUtils {

/// From 0xRRGGBB, whatever the top byte holds.
constexpr Color NumberToRGB(std::uint32_t number)
{
    return Color::Hex(number);
}

/// From 0xAARRGGBB.
constexpr Color NumberToRGBA(std::uint32_t number)
{
    return Color::Hex(number, static_cast<float>(number >> 24) / 255);
}

} // namespace zelkor::ColorUtils
