/*
 * Keeps each row and each column of the board as a word of free-square bits, so that questions
 * about shapes become shifts and ANDs. Occupy updates both arrays together, and they must stay in
 * step: the row words tell where a shape fits, and both tell which lines it would complete.
 * ForEachFit walks the fitting places for Survey, BestPerimeterCoef and BestPlace. Occupy has no
 * counterpart that frees a square, so a changed board needs a new mask.
 */
#include "level/field/BoardMask.h"

#include <bit>
#include <tuple>

#include "engine/base/Error.h"

namespace zelkor {
namespace {

std::uint32_t LowBits(int count)
{
    // The shift is made in 64 bits, so that a count of 32 is still defined. LowBits(3) is 0b111.
    return std::uint32_t((std::uint64_t(1) << count) - 1);
}

} // namespace

BoardMask::BoardMask(int cols, int rows) : cols(cols), rows(rows)
{
    if (std::min(cols, rows) < 1 || std::max(cols, rows) > kLargestSide)
        throw Error("A board cannot be {} by {}", cols, rows);
    std::fill_n(freeInRow.begin(), rows, LowBits(cols));
    std::fill_n(freeInCol.begin(), cols, LowBits(rows));
}

void BoardMask::Occupy(int col, int row)
{
    // This also turns away squares off the board, which keeps the indexing below in range.
    if (IsTaken(col, row))
        return;
    freeInRow[row] &= ~(1u << col);
    freeInCol[col] &= ~(1u << row);
}

bool BoardMask::IsTaken(int col, int row) const
{
    return col < 0 || row < 0 || col >= cols || row >= rows || !(freeInRow[row] >> col & 1);
}

bool BoardMask::IsRowFull(int row) const
{
    return row >= 0 && row < rows && freeInRow[row] == 0;
}

bool BoardMask::IsColFull(int col) const
{
    return col >= 0 && col < cols && freeInCol[col] == 0;
}

BoardMask::Bits BoardMask::FitsInRow(const BlocksData& shape, int row) const
{
    if (row < 0 || row > rows - shape.height || shape.width > cols)
        return 0;
    // A shape 3 wide on 8 columns can start at columns 0 to 5, hence 8 - 3 + 1 = 6 bits.
    Bits fits = LowBits(cols - shape.width + 1);
    // The shift lines up a cell's square with the shape's start column. With 0b11010 free and a
    // cell at column 1, the starts 0, 2 and 3 remain.
    for (const CellPositionData cell : shape.cells)
        fits &= freeInRow[row + cell.row] >> cell.col;
    return fits;
}

template <class Visit>
void BoardMask::ForEachFit(const BlocksData& shape, Visit visit) const
{
    for (int row = 0; row <= rows - shape.height; ++row) {
        // Each step clears the lowest set bit, so the columns come in ascending order.
        for (Bits fits = FitsInRow(shape, row); fits != 0; fits &= fits - 1)
            visit(std::countr_zero(fits), row);
    }
}

bool BoardMask::CanPlace(const BlocksData& shape, int col, int row) const
{
    return col >= 0 && col < cols && (FitsInRow(shape, row) >> col & 1);
}

bool BoardMask::CanPlaceAnywhere(const BlocksData& shape) const
{
    for (int row = 0; row < rows; ++row) {
        if (FitsInRow(shape, row) != 0)
            return true;
    }
    return false;
}

int BoardMask::CountBreakLinesIfPlaced(const BlocksData& shape, int col, int row) const
{
    if (col < 0 || row < 0 || col > cols - shape.width || row > rows - shape.height)
        return 0;
    int lines = 0;
    // A line breaks when the shape covers all the squares still free in it: free bits 0b0110 and
    // row bits 0b11 at column 1 leave 0.
    for (int r = 0; r < shape.height; ++r)
        lines += (freeInRow[row + r] & ~(shape.rowBits[r] << col)) == 0;
    for (int c = 0; c < shape.width; ++c)
        lines += (freeInCol[col + c] & ~(shape.colBits[c] << row)) == 0;
    return lines;
}

float BoardMask::CountPerimeterCoefIfPlaced(const BlocksData& shape, int col, int row) const
{
    int touching = 0;
    for (const CellPositionData place : shape.perimeterCells)
        touching += IsTaken(col + place.col, row + place.row);
    return touching == 0 ? 0 : float(touching) / float(shape.perimeterCells.size());
}

BoardMask::Prospects BoardMask::Survey(const BlocksData& shape) const
{
    // Without cells, the division at the end would be by zero.
    if (shape.cells.empty())
        return {};

    Prospects prospects;
    std::array<Bits, kLargestSide> covered{};
    ForEachFit(shape, [&](int col, int row) {
        for (int r = 0; r < shape.height; ++r)
            covered[row + r] |= shape.rowBits[r] << col;
        prospects.linesBreak = std::max(prospects.linesBreak, CountBreakLinesIfPlaced(shape, col, row));
    });
    for (int row = 0; row < rows; ++row)
        prospects.positions += std::popcount(covered[row]);
    // Overlapping placements count a square once, and the division drops the remainder: a two-cell
    // bar over three free squares in a row fits twice but gives 3 / 2 = 1.
    prospects.positions /= int(shape.cells.size());
    return prospects;
}

float BoardMask::BestPerimeterCoef(const BlocksData& shape) const
{
    float best = 0;
    ForEachFit(shape, [&](int col, int row) { best = std::max(best, CountPerimeterCoefIfPlaced(shape, col, row)); });
    return best;
}

std::optional<BoardMask::Placement> BoardMask::BestPlace(const BlocksData& shape) const
{
    const auto rank = [](const Placement& p) { return std::tuple(p.linesBreak, p.perimeterCoef, -p.col, -p.row); };
    std::optional<Placement> best;
    ForEachFit(shape, [&](int col, int row) {
        const Placement place{col, row, CountBreakLinesIfPlaced(shape, col, row),
                              CountPerimeterCoefIfPlaced(shape, col, row)};
        if (!best || rank(place) > rank(*best))
            best = place;
    });
    return best;
}

} // namespace zelkor
