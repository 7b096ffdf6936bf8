#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelkor {

struct BlocksData;

/// What one square of a piece holds. Its place counts from the top left corner of the piece's box.
struct PieceCell {
    int col = 0;
    int row = 0;
    /// A colour or a gem.
    std::string cellType;
    std::string item;
};

/// A piece as a level or a save spells it out: the shape's name, a comma, and the box in reading order with a blank for
/// each gap. An item's letter stands before the cell that carries it: "i2_a,rkr" has a key on the right.
struct PieceText {
    /// Whether a tray entry is such a text rather than a bare name.
    static bool Is(std::string_view entry) { return entry.find(',') != std::string_view::npos; }
    /// The shape that an entry of either kind names, or null when the catalogue lacks it.
    static const BlocksData* FindShape(std::string_view entry);

    /// An unknown shape or letter, no cell, or a cell outside the box is an error.
    static PieceText Parse(std::string_view text);
    std::string ToString() const;

    const BlocksData* shape = nullptr;
    /// In reading order.
    std::vector<PieceCell> cells;
};

} // namespace zelkor
