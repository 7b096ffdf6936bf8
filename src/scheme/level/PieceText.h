#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scheme/level/BlocksData.h"

namespace zelkor {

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
    static const BlocksData* FindShape(std::string_view entry, const Shapes& shapes);
    /// A tray entry, queued or parked, as the tray deals it: a piece's text read and spelt again, a bare name as it is,
    /// and nothing for an entry that names no shape, which the tray passes over. A faulty piece is an error.
    static std::optional<std::string> ReadEntry(std::string_view entry, const Shapes& shapes);

    /// An unknown shape or letter, no cell, or a cell outside the box is an error.
    static PieceText Parse(std::string_view text, const Shapes& shapes);
    std::string ToString() const;

    const BlocksData* shape = nullptr;
    /// In reading order.
    std::vector<PieceCell> cells;
};

} // namespace zelkor
