#pragma once

#include "core/json/Record.h"

namespace zelkor {

/// One block shape.
struct BlockConfigData {
    /// The shape that it becomes after a quarter turn.
    NullableText rotate;
    /// By emitter family; a family that is missing counts 100.
    NullableMap<int> weight = kEmpty;
    /// Rows from the top, with "x" for a filled cell.
    NullableList<std::string> cells = kEmpty;

    static const RecordFormatter<BlockConfigData> kFormatter;
};

/// The catalogue of shapes by name, "Configs/blocks". It has no remote copy.
struct BlocksConfigData {
    NullableMap<BlockConfigData> blocks;

    static const RecordFormatter<BlocksConfigData> kFormatter;
};

} // namespace zelkor
