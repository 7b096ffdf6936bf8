/*
 * Reads small drawings from text sheets, composes symmetric ornaments from them and answers
 * questions about a board's shape. A drawing is a list of rows in which a space is an empty
 * square. ComposeOrnament paints one quarter from a tile and copies each square to the other
 * three, so the result passes IsSymmetric by construction. The two checks at the end look only at
 * which squares are filled, not at their colours.
 */
#include "levels/Drawing.h"

#include <algorithm>
#include <sstream>

#include "core/math/RNG.h"
#include "engine/base/Error.h"
#include "engine/io/Files.h"

namespace zelkor {
namespace {

constexpr int kTileSide = 4;

/// Colours that go together: the main one, the accent, and the main one of a second tile.
const std::vector<std::string> kSchemes = {"byt", "pyb", "gro", "ryo", "tpb", "obr",
                                           "gyt", "prb", "bot", "ygo", "rbp", "tog"};

} // namespace

std::vector<Drawing> ReadDrawings(const std::filesystem::path& sheet)
{
    const auto text = files::Read(sheet);
    if (!text)
        throw Error("Cannot read {}", sheet.string());

    std::vector<Drawing> drawings;
    size_t bandStart = 0;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#')) {
            // Drawings stand side by side in a band, and an empty line or a comment ends it. The
            // next band is numbered from here on.
            bandStart = drawings.size();
            continue;
        }
        std::istringstream words(line);
        size_t index = bandStart;
        for (std::string row; words >> row; ++index) {
            // Empty squares are dots in the sheet, because spaces part the drawings. The line
            // "ab.. .ba." adds a row to two of them.
            std::ranges::replace(row, '.', ' ');
            drawings.resize(std::max(drawings.size(), index + 1));
            drawings[index].push_back(row);
        }
    }
    return drawings;
}

Drawing ComposeOrnament(const std::vector<Drawing>& tiles, int side, IRNG& random)
{
    const std::string scheme = RNG::GetRandomElement(kSchemes, random);
    const bool isPinwheel = RNG::TryLuck(0.3f, random);
    const bool isInsideOut = RNG::TryLuck(0.4f, random);
    const bool hasTwoTiles = !isPinwheel && RNG::TryLuck(0.3f, random);
    const Drawing top = RNG::GetRandomElement(tiles, random);
    const Drawing bottom = hasTwoTiles ? RNG::GetRandomElement(tiles, random) : top;

    const int last = side - 1;
    // A side of 7 has room for only 3 of a tile's 4 rows and columns. On a side of 10 the quarter
    // is 5 wide, so the margin below may be 0 or 1.
    const int quarter = std::min(kTileSide, side / 2);
    const int margin = side / 2 > kTileSide ? random.IntRange(0, side / 2 - kTileSide) : 0;
    Drawing drawing(side, std::string(side, ' '));
    for (int r = 0; r < quarter; ++r) {
        for (int c = 0; c < quarter; ++c) {
            const auto colorIn = [&](const Drawing& tile, char main) {
                // Inside out, the tile is read from its far corner, so its outer edge comes to the
                // middle of the board.
                const char mark = isInsideOut ? tile[kTileSide - 1 - r][kTileSide - 1 - c] : tile[r][c];
                return mark == 'a' ? main : mark == 'b' ? scheme[1] : ' ';
            };
            const int row = r + margin;
            const int col = c + margin;
            const char upper = colorIn(top, scheme[0]);
            const char lower = colorIn(bottom, scheme[hasTwoTiles || isPinwheel ? 2 : 0]);
            drawing[row][col] = upper;
            if (isPinwheel) {
                drawing[last - row][last - col] = upper;
                // Quarter turns: on a side of 8 the square at row 0, column 1 goes to (7, 6) in
                // the same colour, and to (1, 7) and (6, 0) in the second one.
                drawing[col][last - row] = drawing[last - col][row] = lower;
            } else {
                drawing[row][last - col] = upper;
                drawing[last - row][col] = drawing[last - row][last - col] = lower;
            }
        }
    }
    // An odd side leaves a middle row and column that no quarter reaches; only their crossing is
    // filled.
    if (side % 2 == 1)
        drawing[side / 2][side / 2] = scheme[1];
    return drawing;
}

std::string Outline(const Drawing& drawing)
{
    std::string outline;
    for (const std::string& row : drawing) {
        for (const char square : row)
            outline += square == ' ' ? ' ' : '#';
    }
    return outline;
}

bool IsSymmetric(const Drawing& drawing)
{
    Drawing mirrored = drawing;
    for (std::string& row : mirrored)
        std::ranges::reverse(row);
    // Rows reversed and then taken from last to first make a half turn. A drawing that mirrors
    // only top to bottom does not pass.
    const Drawing turned(mirrored.rbegin(), mirrored.rend());
    return Outline(mirrored) == Outline(drawing) || Outline(turned) == Outline(drawing);
}

bool HasFullLine(const Drawing& drawing)
{
    // Needs at least one row, and all rows of equal length, as the first one sets the number of
    // columns.
    for (size_t col = 0; col < drawing.front().size(); ++col) {
        if (std::ranges::none_of(drawing, [col](const std::string& row) { return row[col] == ' '; }))
            return true;
    }
    return std::ranges::any_of(drawing, [](const std::string& row) { return row.find(' ') == std::string::npos; });
}

} // namespace zelkor
