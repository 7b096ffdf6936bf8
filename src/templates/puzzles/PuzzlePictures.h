#pragma once

#include "meta/puzzles/PuzzleLoadedImage.h"
#include "templates/skin/Piece.h"

/// Jigsaw pictures, wherever they are shown. All have the proportions of kPictureSize.
namespace zelkor {

class JigsawView;

/// The size at which the covering pieces are drawn.
constexpr Vec2 kPictureSize{720, 480};

skin::Piece<PuzzleLoadedImage> PuzzlePicture(Node& parent, float width);
/// The rim of a picture: gold for a large one and violet for a small one.
skin::Piece<Node> PuzzleFrame(Node& picture, bool isSmall);
/// A picture with its frames and both sets of pieces, wired to the view.
skin::Piece<PuzzleLoadedImage> JigsawPicture(Node& parent, JigsawView& view, float width);

} // namespace zelkor
