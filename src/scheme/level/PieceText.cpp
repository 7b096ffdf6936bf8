/*
 * Turns the text of a tray piece into a shape with its cells, and back again. `ReadEntry` is the
 * way in for tray entries: it looks up the shape, then sends a text with a comma through `Parse`
 * and `ToString`, which checks it and brings it to one spelling. Parse produces the cells in
 * reading order, and ToString depends on that order.
 */
#include "scheme/level/PieceText.h"

#include "core/utils/ListExtensions.h"
#include "engine/base/Error.h"
#include "scheme/level/LevelRules.h"

namespace zelkor {

using ListExtensions::Contains;

const BlocksData* PieceText::FindShape(std::string_view entry, const Shapes& shapes)
{
    // Without a comma `find` gives npos, and `substr` then takes the whole entry, so bare names
    // work too.
    return shapes.Find(entry.substr(0, entry.find(',')));
}

std::optional<std::string> PieceText::ReadEntry(std::string_view entry, const Shapes& shapes)
{
    if (!FindShape(entry, shapes))
        return std::nullopt;
    return Is(entry) ? Parse(entry, shapes).ToString() : std::string(entry);
}

// For "i2_a,rkr" on a shape two wide, "r" fills place 0, "k" waits without taking a place, and the
// second "r" fills place 1, column 1 of row 0, with the key.
PieceText PieceText::Parse(std::string_view text, const Shapes& shapes)
{
    const BlocksData* shape = FindShape(text, shapes);
    if (!shape || !Is(text))
        throw Error("The piece \"{}\" names no shape", text);

    std::vector<PieceCell> cells;
    std::string item;
    int place = 0;
    for (const char character : text.substr(shape->name.size() + 1)) {
        const std::string letter(1, character);
        if (Contains(BoardLetters::items, letter)) {
            // An item waits across blanks for the next cell, and a later item replaces it. So "*
            // r" puts the star on the cell at place 1, and ToString spells it " *r".
            item = letter;
            continue;
        }
        if (letter != " ") {
            if (!Contains(BoardLetters::colors, letter) && !Contains(BoardLetters::gems, letter) &&
                !Contains(BoardLetters::numbers, letter))
                throw Error("The piece \"{}\" has an unknown letter", text);
            // `exchange` empties `item`, so that the next cell does not inherit it.
            cells.push_back({place % shape->width, place / shape->width, letter, std::exchange(item, {})});
        }
        ++place;
    }
    // Places only grow, so the last cell has the largest row and checking it covers them all.
    // Blanks past the box do no harm, and missing ones at the end are filled in by ToString.
    if (cells.empty() || cells.back().row >= shape->height)
        throw Error("The piece \"{}\" does not match its shape", text);
    return {shape, std::move(cells)};
}

// Needs a shape that is not null. One pass over the box suffices because the cells are in reading
// order; a cell out of order would never be met, and would block those after it.
std::string PieceText::ToString() const
{
    std::string text = shape->name + ',';
    auto cell = cells.begin();
    for (int row = 0; row < shape->height; ++row) {
        for (int col = 0; col < shape->width; ++col) {
            if (cell != cells.end() && cell->col == col && cell->row == row) {
                text.append(cell->item).append(cell->cellType);
                ++cell;
            } else {
                text += ' ';
            }
        }
    }
    return text;
}

} // namespace zelkor
