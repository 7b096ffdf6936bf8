#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "scheme/level/BlocksData.h"

namespace zelkor {

/// Which squares of a board are taken, as bits, and all the arithmetic on that: what fits where, and what it would
/// complete. It knows nothing of colours, items or views. A shape is placed by the square under the top left corner of
/// its box, and the whole box must lie on the board.
class BoardMask {
public:
    static constexpr int kLargestSide = BlocksData::kLargestSide;

    /// What a shape could do on the board.
    struct Prospects {
        /// The squares that some placement would cover, over the shape's cells: 0 when it fits nowhere.
        int positions = 0;
        /// The most lines that one placement would break.
        int linesBreak = 0;
    };

    struct Placement {
        int col = 0;
        int row = 0;
        int linesBreak = 0;
        float perimeterCoef = 0;
    };

    /// An empty board. A side that is not within 1 to kLargestSide is an error.
    BoardMask(int cols, int rows);

    void Occupy(int col, int row);
    /// Off the board counts as taken.
    bool IsTaken(int col, int row) const;
    bool IsRowFull(int row) const;
    bool IsColFull(int col) const;

    bool CanPlace(const BlocksData& shape, int col, int row) const;
    bool CanPlaceAnywhere(const BlocksData& shape) const;

    /// For a place where the shape fits.
    int CountBreakLinesIfPlaced(const BlocksData& shape, int col, int row) const;
    /// The share of the shape's perimeter that would touch a wall or a taken square.
    float CountPerimeterCoefIfPlaced(const BlocksData& shape, int col, int row) const;

    Prospects Survey(const BlocksData& shape) const;
    /// The snuggest of all its placements, or 0 when it fits nowhere.
    float BestPerimeterCoef(const BlocksData& shape) const;
    /// The most lines, then the snuggest; of equals the leftmost, then the highest.
    std::optional<Placement> BestPlace(const BlocksData& shape) const;

private:
    using Bits = std::uint32_t;

    /// Bit c says that the shape fits at column c of that row.
    Bits FitsInRow(const BlocksData& shape, int row) const;

    template <class Visit>
    void ForEachFit(const BlocksData& shape, Visit visit) const;

    int cols;
    int rows;
    /// A set bit is a free square: bit c of row r, and bit r of column c.
    std::array<Bits, kLargestSide> freeInRow{};
    std::array<Bits, kLargestSide> freeInCol{};
};

} // namespace zelkor
