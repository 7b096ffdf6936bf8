/*
 * Builds puzzle pictures of any width in the proportions of kPictureSize, with corners and rims
 * scaled to match. The jigsaw version lays two sets of covering pieces over one photo, adds both
 * frames above them and stores the parts in the view it is given.
 */
#include "templates/puzzles/PuzzlePictures.h"

#include "meta/puzzles/JigsawView.h"
#include "templates/skin/Skin.h"

namespace zelkor {

namespace {

constexpr float kCornerRadius = 28;

// A picture 960 wide gives 960 / 720 = 1.33.
float ScaleOf(const Node& picture)
{
    return picture.Size().x / kPictureSize.x;
}

/// The sprites are numbered in reading order, and each is centred on its cell.
std::vector<Node*> Pieces(Node& container, std::string_view set, int columns, int rows)
{
    const Vec2 cell = kPictureSize / Vec2(columns, rows);
    std::vector<Node*> pieces;
    for (int index = 0; index < columns * rows; ++index) {
        // With 6 columns and 3 rows a cell is 120 x 160. Index 7 is column 1, row 1, so its centre
        // is (180, 240) from the top left and its sprite is number 8.
        const Vec2 centre = (Vec2(index % columns, index / columns) + 0.5f) * cell;
        const std::string path = fmt::format("UI/Puzzle/{}/{}", set, index + 1);
        pieces.push_back(skin::Picture(container, path).AtTopLeft(centre.x, centre.y));
    }
    return pieces;
}

} // namespace

skin::Piece<PuzzleLoadedImage> PuzzlePicture(Node& parent, float width)
{
    const float scale = width / kPictureSize.x;
    const auto photo = skin::Photo(parent, kPictureSize * scale, kCornerRadius * scale);
    const auto picture = photo.With<PuzzleLoadedImage>();
    picture->image = photo;
    picture->defaultCover = &Sprite::Get("UI/Puzzle/DefaultCover");
    return picture;
}

skin::Piece<Node> PuzzleFrame(Node& picture, bool isSmall)
{
    const float width = picture.Size().x / 110;
    const Color color = isSmall ? skin::Quiet.light : skin::Yellow.base;
    // The rim lies outside the picture and overlaps it by 1, so no gap shows. At 960 wide it is
    // 8.7 thick and its radius is 37.3 + 8.7 - 1 = 45.
    const float radius = kCornerRadius * ScaleOf(picture) + width - 1;
    return skin::Place(skin::Outline(picture, color, {}, radius, width).Stretch(1 - width));
}

skin::Piece<PuzzleLoadedImage> JigsawPicture(Node& parent, JigsawView& view, float width)
{
    const auto picture = PuzzlePicture(parent, width);
    view.image = picture;
    // The container keeps the unscaled size and is scaled as a whole, so Pieces can work in the
    // units of kPictureSize whatever the width.
    view.puzzlesContainer = skin::Group(picture, kPictureSize).Scaled(ScaleOf(picture));
    view.parts = Pieces(*view.puzzlesContainer, "Large", 6, 3);
    view.smallPuzzlesContainer = skin::Group(picture, kPictureSize).Scaled(ScaleOf(picture));
    view.smallParts = Pieces(*view.smallPuzzlesContainer, "Small", 4, 2);
    view.frame = PuzzleFrame(picture, false);
    view.smallFrame = PuzzleFrame(picture, true);
    return picture;
}

} // namespace zelkor
