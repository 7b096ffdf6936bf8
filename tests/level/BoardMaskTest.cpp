/*
 * Checks the board mask against a slow model that keeps taken squares in a set. Random boards are
 * filled square by square into both, and each shape is then tried at every origin, with the
 * model's answers as the expected ones. The model must therefore break ties in the same order as
 * the mask. A last test reads one shape directly and pins what its text rows turn into.
 */
#include "level/field/BoardMask.h"

#include <gtest/gtest.h>

#include <set>

#include "core/math/DefaultRNG.h"
#include "scheme/config/BlocksConfigData.h"

namespace zelkor {
namespace {

BlocksData Shape(std::vector<std::string> rows)
{
    return {"shape", {.cells = std::move(rows)}};
}

/// The same questions, answered square by square.
struct NaiveBoard {
    // Squares outside the board count as taken, so Fits rejects an overhanging shape and Place
    // counts the walls as touched sides.
    bool IsTaken(int c, int r) const { return c < 0 || r < 0 || c >= cols || r >= rows || taken.contains({c, r}); }

    bool Fits(const BlocksData& shape, int col, int row) const
    {
        return std::ranges::none_of(shape.cells, [&](auto cell) { return IsTaken(col + cell.col, row + cell.row); });
    }

    // Expects a shape that fits at this origin. A line breaks when each of its free squares is
    // covered by the shape.
    BoardMask::Placement Place(const BlocksData& shape, int col, int row) const
    {
        // One of the steps is 0, so the walk runs along a single column or row. A start outside
        // the board would skip the loop and count as full.
        const auto isFull = [&](int c, int r, int stepC, int stepR) {
            for (; c < cols && r < rows; c += stepC, r += stepR) {
                if (!IsTaken(c, r) && !shape.HasCell(c - col, r - row))
                    return false;
            }
            return true;
        };
        BoardMask::Placement place{col, row};
        for (int c = 0; c < shape.width; ++c)
            place.linesBreak += isFull(col + c, 0, 0, 1);
        for (int r = 0; r < shape.height; ++r)
            place.linesBreak += isFull(0, row + r, 1, 0);
        for (const auto side : shape.perimeterCells)
            place.perimeterCoef += IsTaken(col + side.col, row + side.row);
        // A single square in a corner touches two walls out of four sides, which gives 0.5.
        place.perimeterCoef /= float(shape.perimeterCells.size());
        return place;
    }

    int cols;
    int rows;
    std::set<std::pair<int, int>> taken;
};

void ExpectSameAnswers(const BoardMask& board, const NaiveBoard& naive, const BlocksData& shape)
{
    std::set<std::pair<int, int>> covered;
    std::optional<BoardMask::Placement> best;
    float snuggest = 0;
    // Origins start one before the board and end one past it, so overhang is tried at all four
    // edges.
    for (int col = -1; col <= naive.cols; ++col) {
        for (int row = -1; row <= naive.rows; ++row) {
            ASSERT_EQ(board.CanPlace(shape, col, row), naive.Fits(shape, col, row));
            if (!naive.Fits(shape, col, row))
                continue;
            // Shared squares count once. Two overlapping places of a 2 by 2 square in a free 3 by
            // 2 area cover 6 squares, and 6 / 4 is 1 position.
            for (const auto cell : shape.cells)
                covered.insert({col + cell.col, row + cell.row});
            const auto place = naive.Place(shape, col, row);
            // Kept apart from best, which ranks broken lines first and may be a less snug place.
            snuggest = std::max(snuggest, place.perimeterCoef);
            // The strict comparison keeps the first of equal places, that is the lowest column and
            // then the lowest row.
            if (!best ||
                std::pair(place.linesBreak, place.perimeterCoef) > std::pair(best->linesBreak, best->perimeterCoef))
                best = place;
        }
    }

    EXPECT_EQ(board.CanPlaceAnywhere(shape), best.has_value());
    EXPECT_EQ(board.Survey(shape).positions, int(covered.size() / shape.cells.size()));
    EXPECT_EQ(board.Survey(shape).linesBreak, best ? best->linesBreak : 0);
    EXPECT_EQ(board.BestPerimeterCoef(shape), snuggest);
    const auto found = board.BestPlace(shape);
    ASSERT_EQ(found.has_value(), best.has_value());
    if (best) {
        EXPECT_EQ(std::pair(found->col, found->row), std::pair(best->col, best->row));
    }
}

TEST(BoardMask, AgreesWithASquareBySquareSearchOnRandomBoards)
{
    const BlocksData shapes[] = {Shape({"x"}),
                                 Shape({"xxxxx"}),
                                 Shape({"x", "x", "x"}),
                                 Shape({"xx", "xx"}),
                                 Shape({"x..", "x..", "xxx"}),
                                 Shape({".xx", "xx."}),
                                 Shape({".x", "x."})};
    auto random = DefaultRNG::FromSeed(7);
    // An ASSERT leaves just the helper that it stands in, so HasFailure is what ends the rounds.
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        NaiveBoard naive{round == 0 ? BoardMask::kLargestSide : random.IntRange(1, 11), random.IntRange(1, 11)};
        BoardMask board(naive.cols, naive.rows);
        const float density = random.FloatRandom();
        for (int square = 0; square < naive.cols * naive.rows; ++square) {
            if (random.FloatRandom() < density) {
                board.Occupy(square % naive.cols, square / naive.cols);
                naive.taken.insert({square % naive.cols, square / naive.cols});
            }
        }
        for (const auto& shape : shapes)
            ExpectSameAnswers(board, naive, shape);
    }
}

TEST(BlocksData, IsReadFromItsBox)
{
    // The capital letter makes no cell but still widens the box: the offset is half of 3, and (2,
    // 0) is a side.
    const BlocksData pair = Shape({"xxX"});
    EXPECT_EQ(pair.offset, Vec2(-1.5f, 0.5f));
    EXPECT_EQ(pair.perimeterCells, (std::vector<CellPositionData>{{-1, 0}, {0, 1}, {0, -1}, {2, 0}, {1, 1}, {1, -1}}));
    EXPECT_EQ(pair.GetWeight("standard"), 100);
    EXPECT_THROW(Shape({}), Error);
    EXPECT_THROW(Shape({"x", "xx"}), Error);
}

} // namespace
} // namespace zelkor
