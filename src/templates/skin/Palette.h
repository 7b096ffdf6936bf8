#pragma once

#include <string_view>

#include "engine/base/Color.h"

namespace zelkor::skin {

/// One of the game's colours, as it looks lit from above, plain, and on the lip below. Its name picks its sprites.
struct Hue {
    std::string_view name;
    Color light;
    Color base;
    Color dark;
};

/// Green is the one main action of a screen, orange the second, and red closes.
constexpr Hue Red{"Red", Color::Hex(0xFF8E8E), Color::Hex(0xF4495D), Color::Hex(0xB42244)};
constexpr Hue Orange{"Orange", Color::Hex(0xFFC078), Color::Hex(0xFF8F2E), Color::Hex(0xC85A12)};
constexpr Hue Yellow{"Yellow", Color::Hex(0xFFF09A), Color::Hex(0xFFCE32), Color::Hex(0xCF9210)};
constexpr Hue Green{"Green", Color::Hex(0xA6F28C), Color::Hex(0x4CCB55), Color::Hex(0x238E42)};
constexpr Hue Teal{"Teal", Color::Hex(0x98F5EE), Color::Hex(0x22C9D0), Color::Hex(0x0F8CA3)};
constexpr Hue Blue{"Blue", Color::Hex(0x93C2FF), Color::Hex(0x3D83F7), Color::Hex(0x2350BE)};
constexpr Hue Purple{"Purple", Color::Hex(0xDDA8FF), Color::Hex(0xA55BF2), Color::Hex(0x6E32BA)};
/// For controls that should not draw the eye.
constexpr Hue Quiet{"Quiet", Color::Hex(0x7F78D8), Color::Hex(0x554CB4), Color::Hex(0x332C80)};
/// For what is locked or used up.
constexpr Hue Stone{"Stone", Color::Hex(0xD9DCEB), Color::Hex(0xA3A8C4), Color::Hex(0x686D8F)};

constexpr Color kCream = Color::Hex(0xFFF6E5);
constexpr Color kSand = Color::Hex(0xF6E3C0);
constexpr Color kInk = Color::Hex(0x3A2B66);
/// Lesser text, on cream and on the sky.
constexpr Color kFaintInk = Color::Hex(0x7A6A9A);
constexpr Color kMist = Color::Hex(0xC9C3F5);
constexpr Color kNight = Color::Hex(0x241C63);
/// Darkens the sky behind counters and lists.
constexpr Color kShade = Color::Hex(0x15103F, 0.55f);

/// The foot of every screen belongs to the advertising banner.
constexpr float kBannerHeight = 120;
constexpr float kSmallestText = 34;
constexpr float kSmallestTapTarget = 110;

} // namespace zelkor::skin
