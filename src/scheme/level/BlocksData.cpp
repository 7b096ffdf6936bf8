/*
 * Turns a shape's text rows into the forms that the game queries. The constructor checks the box
 * and collects the filled cells, then CalculateOtherParams derives the mask, the row and column
 * bits and the perimeter from them. The perimeter step asks HasCell, which reads the mask, so the
 * mask has to be complete first.
 */
#include "scheme/level/BlocksData.h"

#include "engine/base/Error.h"
#include "scheme/config/BlocksConfigData.h"

namespace zelkor {
namespace {

constexpr int kDefaultWeight = 100;

} // namespace

BlocksData::BlocksData(std::string shapeName, const BlockConfigData& config)
    : name(std::move(shapeName)), rotate(config.rotate.OrEmpty()), weight(config.weight.OrEmpty())
{
    const auto& rows = config.cells.OrEmpty();
    height = int(rows.size());
    // The first row sets the width that the others must match; without rows there is no front() to
    // ask.
    width = rows.empty() ? 0 : int(rows.front().size());
    // The limit of 32 keeps a column or row number within the bits of a 32-bit mask.
    if (width == 0 || width > kLargestSide || height > kLargestSide)
        throw Error("The box of the shape {} is empty or too large", name);

    // A box 3 wide and 2 high gives (-1.5, 1).
    offset = Vec2(-width, height) * 0.5f;
    for (int row = 0; row < height; ++row) {
        if (std::ssize(rows[row]) != width)
            throw Error("The rows of the shape {} differ in length", name);
        for (int col = 0; col < width; ++col) {
            // Any character but a lower-case "x" leaves the cell empty.
            if (rows[row][col] == 'x')
                cells.push_back({col, row});
        }
    }
    CalculateOtherParams();
}

bool BlocksData::HasCell(int col, int row) const
{
    // The bounds come before the mask lookup, because the perimeter search also asks about places
    // such as column -1.
    return col >= 0 && row >= 0 && col < width && row < height && mask[col + row * width];
}

int BlocksData::GetWeight(const std::string& emitterName) const
{
    const int* own = weight.Find(emitterName);
    // The test is on the pointer, so a weight of 0 in the document stays 0 and does not become the
    // default.
    return own ? *own : kDefaultWeight;
}

void BlocksData::CalculateOtherParams()
{
    mask.assign(width * height, false);
    rowBits.assign(height, 0);
    colBits.assign(width, 0);
    // For the rows "x." and "xx", rowBits becomes {1, 3} and colBits {3, 2}.
    for (const auto [col, row] : cells) {
        mask[col + row * width] = true;
        rowBits[row] |= 1u << col;
        colBits[col] |= 1u << row;
    }

    perimeterCells.clear();
    for (const auto [col, row] : cells) {
        CheckAndAddToPerimiter(col + 1, row);
        CheckAndAddToPerimiter(col - 1, row);
        CheckAndAddToPerimiter(col, row + 1);
        CheckAndAddToPerimiter(col, row - 1);
    }
}

void BlocksData::CheckAndAddToPerimiter(int col, int row)
{
    const CellPositionData place{col, row};
    // An empty place can border several cells: in the rows "x." and "xx", column 1 of row 0 is met
    // twice but stored once.
    if (!HasCell(col, row) && std::ranges::find(perimeterCells, place) == perimeterCells.end())
        perimeterCells.push_back(place);
}

} // namespace zelkor
