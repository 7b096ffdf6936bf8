#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/values/OrderedMap.h"
#include "engine/base/Math.h"

namespace zelkor {

struct BlockConfigData;

/// A place in a shape's box, counted from its top left corner.
struct CellPositionData {
    int col = 0;
    int row = 0;

    bool operator==(const CellPositionData&) const = default;
};

/// One shape of the catalogue, which the configuration builds from its document. Nothing changes it after that.
struct BlocksData {
    static constexpr int kLargestSide = 32;

    BlocksData() = default;
    /// A box that is empty, ragged or too large is an error.
    BlocksData(std::string name, const BlockConfigData& config);

    bool HasCell(int col, int row) const;
    /// 100 for an emitter that the shape does not name.
    int GetWeight(const std::string& emitterName) const;
    const std::string& ToString() const { return name; }

    std::string name;
    /// The shape that this one becomes by a clockwise quarter turn.
    std::string rotate;
    int width = 0;
    int height = 0;
    /// From the centre of the box to its top left corner, in cells, y up.
    Vec2 offset{0, 0};
    /// In reading order.
    std::vector<CellPositionData> cells;
    /// The places that touch a side of the shape, some of them outside the box.
    std::vector<CellPositionData> perimeterCells;
    TextMap<int> weight;
    /// Row by row.
    std::vector<bool> mask;
    /// The same as bits, for the board's arithmetic: bit c of row r, and bit r of column c.
    std::vector<std::uint32_t> rowBits;
    std::vector<std::uint32_t> colBits;

private:
    void CalculateOtherParams();
    void CheckAndAddToPerimiter(int col, int row);
};

/// The catalogue of shapes, by name.
using Shapes = TextMap<BlocksData>;

} // namespace zelkor
