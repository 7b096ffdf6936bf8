/*
 * Gives the text names of the game states.
 */
#include "scheme/level/GameState.h"

namespace zelkor {

std::span<const std::string_view> JsonNames(GameState)
{
    // In the enum's order, so that the index equals the value: Win is 3.
    static constexpr std::string_view kNames[] = {"Active", "NoMoves", "TimeElapsed", "Win"};
    return kNames;
}

} // namespace zelkor
