#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zelkor {

class IRNG;

/// The squares of a board, a text for each row, with a blank where there is nothing.
using Drawing = std::vector<std::string>;

/// The drawings of a sheet, where they stand side by side in bands, with "." for a blank.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& sheet);

/// A symmetric board of that size in two or three colours, from one or two of the tiles.
Drawing ComposeOrnament(const std::vector<Drawing>& tiles, int side, IRNG& random);

/// Which squares are taken, whatever by. Boards with the same outline look alike.
std::string Outline(const Drawing& drawing);

/// Whether its outline stays the same in a mirror, or else when it is turned half round.
bool IsSymmetric(const Drawing& drawing);

bool HasFullLine(const Drawing& drawing);

} // namespace zelkor
