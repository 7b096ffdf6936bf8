#pragma once

#include <array>
#include <string>

#include "templates/skin/Palette.h"

namespace zelkor {

class LevelTheme;

/// The side of a square, as its art is drawn.
constexpr float kCellSide = 130;

struct BlockColor {
    std::string_view letter;
    skin::Hue hue;
};

constexpr std::array<BlockColor, 7> kBlockColors{{
    {"r", skin::Red},
    {"g", skin::Green},
    {"b", skin::Blue},
    {"t", skin::Teal},
    {"y", skin::Yellow},
    {"o", skin::Orange},
    {"p", skin::Purple},
}};

/// The hue of a colour's letter; yellow for any other text.
const skin::Hue& HueOfBlock(std::string_view letter);
std::string BlockPath(const skin::Hue& hue);

/// Fills in the theme all that lies on a square: blocks, gems, items, counters, rocks and bubbles.
void AddCellTemplates(LevelTheme& theme);

} // namespace zelkor
