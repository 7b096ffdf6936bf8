#pragma once

#include "meta/puzzles/PuzzlesTabBehaviour.h"
#include "templates/skin/Piece.h"

namespace zelkor {

/// The profile's tab of pictures, for a cream ground at least 880 units wide. It fills the parent until it is placed
/// otherwise. Its full view covers the whole window, so nothing around it may clip.
skin::Piece<PuzzlesTabBehaviour> BuildPuzzlesTab(Node& parent);

} // namespace zelkor
