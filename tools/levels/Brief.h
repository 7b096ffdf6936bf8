#pragma once

#include <string>

namespace zelkor {

class IRNG;

/// So many levels are drawn by hand, and their boards say what they ask for.
constexpr int kOpeningLevels = 30;

/// What one level of the adventure should be: what it asks for, and how hard it is.
struct Brief {
    /// A level asks for a score when it asks for nothing else.
    int gemColors = 0;
    bool hasBubbles = false;
    bool hasCounters = false;
    bool hasRocks = false;
    bool isTimed = false;
    bool isBonus = false;
    int side = 8;
    /// The shape that the tray must start with, if any.
    std::string firstPiece;

    /// The share of its attempts that the automatic player should win, and the moves that a win should take.
    float winRate = 1;
    float moves = 12;
};

/// For the level of that number, counted from 1.
Brief BriefFor(int level, IRNG& random);

} // namespace zelkor
