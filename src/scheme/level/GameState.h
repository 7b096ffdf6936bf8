#pragma once

#include <span>
#include <string_view>

namespace zelkor {

enum class GameMode { Adventure, Classic, Tutorial };

/// How a level stands. Saved as its number.
enum class GameState { Active, NoMoves, TimeElapsed, Win };

std::span<const std::string_view> JsonNames(GameState);

} // namespace zelkor
