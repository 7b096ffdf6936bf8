#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "scheme/level/BlocksData.h"

namespace zelkor {

struct LevelData;

/// The symbols of a board's texts: block colours, gems, the values of counter cells, and what can ride on a cell
/// (a star, bucks, a key).
struct BoardLetters {
    static inline const std::vector<std::string> colors = {"r", "g", "b", "t", "y", "o", "p"};
    static inline const std::vector<std::string> gems = {"R", "G", "B", "Y", "O", "P"};
    static inline const std::vector<std::string> numbers = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    static inline const std::vector<std::string> items = {"*", "$", "k"};
};

/// The emitters that a level may name, those tuned by the configuration and those that follow no tuning of their own.
inline constexpr std::array<std::string_view, 7> kWeightedEmitters = {"standard", "standard2", "easy2",     "easy3",
                                                                      "hard",     "perimeter", "perimeter2"};
inline constexpr std::array<std::string_view, 2> kPlainEmitters = {"revive", "test"};

/// What building a level needs of it, whether it comes from a pack, a save or the build, against the catalogue of
/// shapes. The level builder runs this first, and reads the board and the tray through the readers below, which this
/// runs too: a level that passes here is built.
void CheckLevel(const LevelData& level, const Shapes& shapes);
/// The board's letters, row by row, as the builder reads them: the first `rows` rows of the field, each cut to `cols`
/// letters. A row too few or too short, or a letter that the board does not know, is an error; what lies beyond is
/// never read.
std::vector<std::vector<std::string>> ReadBoard(const LevelData& level);
/// Whether an adventure level counts points towards a goal of that name. A classic score, or a gem of a colour that no
/// cell has, would wait for ever.
bool IsAdventureGoal(std::string_view name);
/// Of a goal of an adventure level, by its name and what it asks for as it is played. A goal of nothing is never
/// reached, and the level could end neither in play nor by the debug win.
void CheckAdventureGoal(std::string_view name, int required);

} // namespace zelkor
