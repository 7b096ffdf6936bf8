/*
 * Builds the board and wires its parts into the LevelPanel. The nodes nest: the board holds a
 * shaker, the shaker the field, and the field its frame and the container of the squares.
 * BoardFitter scales the container to the board's side and resizes the field to match, so that
 * what is stretched over the field follows. LineGlows reads the panel's field and tray on every
 * frame, so both must be set before the first one. The three canvas orders put the glows lowest,
 * then the floating things, then the banner.
 */
#include "templates/level/BoardTemplate.h"

#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Canvas.h"
#include "level/LevelPanel.h"
#include "level/field/FieldCell.h"
#include "level/field/LevelField.h"
#include "level/tray/LevelBlock.h"
#include "level/tray/LevelBlocks.h"
#include "level/tray/LevelExtraBlock.h"
#include "templates/level/CellTemplates.h"
#include "templates/skin/Frames.h"
#include "templates/skin/Layouts.h"
#include "ui/motion/AnimatedBlock.h"
#include "ui/motion/PulseImageController.h"
#include "ui/motion/ShakeContainer.h"

namespace zelkor {

using namespace skin;

namespace {

constexpr float kBoardSide = 1000;
constexpr float kLargestScale = 1.3f;
// Negative insets push the frame's picture outside the field, so that its border surrounds the
// squares and does not cover them.
constexpr Insets kAroundTheFrame{.left = -20, .top = -22, .right = -20, .bottom = -26};
constexpr int kGlowOrder = 1;
constexpr int kFloatsOrder = 8;
constexpr int kBannerOrder = 9;

/// The empty squares, as one mesh.
class Chequer : public Graphic {
    void BuildMesh(Mesh& mesh, Color) override
    {
        constexpr Color kShades[] = {Color::Hex(0x2E2674), Color::Hex(0x282168)};
        const Sprite& square = Sprite::Get("UI/Level/Cells/Empty");
        // Rounded because the division may land just under a whole number; cutting 7.9999 down to
        // 7 would lose a row or column.
        const glm::ivec2 grid = glm::round(GetNode().Size() / kCellSide);
        mesh.texture = square.texture;
        for (int row = 0; row < grid.y; ++row) {
            for (int col = 0; col < grid.x; ++col) {
                const Vec2 corner = GetNode().LocalRect().min + Vec2(col, row) * kCellSide;
                // Neighbours differ by one in col + row, so the shades alternate both ways. All
                // squares share one sprite and thus one texture, which is what lets them be a
                // single mesh.
                mesh.AddRect({corner, corner + kCellSide}, square.uvBottomLeft, square.uvTopRight,
                             {.color = kShades[(col + row) % 2]});
            }
        }
    }
};

/// On the squares' parent: once the field has given that its size, scales it to fit and closes the frame round it.
class BoardFitter : public Component {
    void OnResize() override
    {
        const Vec2 size = GetNode().Size();
        // The longer side decides, and the third value caps the scale: a grid of 1250 by 1000 gets
        // 0.8, one of 500 by 500 gets 1.3 and not 2. It also keeps the divisor above zero while
        // the size is still empty.
        const float scale = kBoardSide / std::max({size.x, size.y, kBoardSide / kLargestScale});
        // A scale does not alter the node's own size, so the parent is given the scaled one: 1250
        // by 1000 at 0.8 makes a field of 1000 by 800.
        GetNode().SetScale(scale).Parent()->SetSize(size * scale);
    }
};

/// Lays a glow in the dragged piece's colour round each line that its preview completes.
class LineGlows : public Component {
public:
    explicit LineGlows(LevelPanel& panel) : panel(&panel) {}

private:
    // Starts afresh on every frame: `shown` counts the glows used so far, and the loop at the end
    // hides the rest. With no piece dragged it stays 0 and all of them go dark.
    void OnFrame() override
    {
        shown = 0;
        if (const LevelBlock* piece = DraggedPiece()) {
            const LevelField& field = *panel->field;
            for (int row = 0; row < field.rows; ++row)
                GlowIfCompleted({0, row}, {field.cols, 1}, *piece);
            for (int col = 0; col < field.cols; ++col)
                GlowIfCompleted({col, 0}, {1, field.rows}, *piece);
        }
        for (size_t index = 0; index < glows.size(); ++index)
            glows[index]->GetNode().SetActive(index < shown);
    }

    const LevelBlock* DraggedPiece() const
    {
        const LevelBlocks& tray = *panel->blocks;
        const auto found = std::ranges::find_if(tray.list, &LevelBlock::isDragging);
        const LevelBlock* piece = found == tray.list.end() ? tray.extraBlock->block : *found;
        // The extra block is the fallback when nothing in the tray is dragged, so it has yet to be
        // tested itself.
        return piece->isDragging ? piece : nullptr;
    }

    // A line counts when no square is left open and at least one is filled by the preview; without
    // the second condition a line that is full already would glow too.
    bool IsCompleted(glm::ivec2 first, glm::ivec2 span) const
    {
        bool isPreviewed = false;
        for (int index = 0; index < span.x * span.y; ++index) {
            // Walks rows and columns alike. At index 3 a span of {8, 1} gives the offset (3, 0),
            // and a span of {1, 8} gives (0, 3).
            const FieldCell& cell = *panel->field->GetCell(first.x + index % span.x, first.y + index / span.x);
            if (cell.isEmpty() && !cell.isFake)
                return false;
            isPreviewed |= cell.isFake;
        }
        return isPreviewed;
    }

    void GlowIfCompleted(glm::ivec2 first, glm::ivec2 span, const LevelBlock& piece)
    {
        if (!IsCompleted(first, span))
            return;
        // Glows are made on demand and kept for reuse, so there are at most as many as rows and
        // columns together. A reused one may come from another line or piece, hence colour, place
        // and size are set anew below.
        if (shown == glows.size())
            glows.push_back(Picture(GetNode(), "UI/Level/LineGlow").Named("lineGlow"));

        const Vec2 middle = (Vec2(first) + Vec2(span) / 2.0f) * kCellSide;
        Image& glow = *glows[shown++];
        glow.isAdditive = true;
        glow.SetColor(Lerp(HueOfBlock(piece.color).base, HueOfBlock(piece.color).light, 0.4f));
        // One cell more than the line in both directions, so the glow spills half a cell over each
        // edge: a row of 8 gets 9 by 2 cells, centred at (4, 2.5) if it is row 2.
        Place(glow.GetNode()).AtTopLeft(middle.x, middle.y)->SetSize(Vec2(span + 1) * kCellSide);
    }

    Handle<LevelPanel> panel;
    std::vector<Image*> glows;
    size_t shown = 0;
};

Piece<ShakeContainer> Shaker(Node& parent)
{
    const auto shaker = Group(parent).With<ShakeContainer>();
    shaker->direction = {0.5f, 1};
    shaker->speed = 48;
    shaker->maxMagnitude = 14;
    shaker->fadeOutTime = 0.45f;
    return shaker;
}

Piece<PulseImageController> ComboPulse(Node& board)
{
    // First child of the field, so it lies behind the frame and shows only where it reaches beyond
    // it, up to 88 units past the field.
    const auto glow = Picture(board, "UI/Level/Pulse").Named("comboPulse").Stretch(-88).Tinted(Color::Hex(0xFF7A4D));
    glow->isAdditive = true;
    const auto pulse = glow.Hidden().With<PulseImageController>();
    pulse->image = glow;
    pulse->style = PulseStyle::HeartBeat;
    pulse->minAlpha = 0.35f;
    pulse->minScale = 0.985f;
    return pulse;
}

Piece<LevelField> Field(Node& parent, LevelPanel& panel)
{
    const auto field = Group(parent).Named("field").With<LevelField>();
    panel.comboController = ComboPulse(field);
    Picture(field, "UI/Level/Frame").Stretch(kAroundTheFrame);
    // The pivot is the top left corner, pinned to the field's own, so scaling leaves that corner
    // in place and the squares fill exactly the size that BoardFitter gives the field.
    field->container = Group(field).Named("squares").Pivoted(0, 1).AtTopLeft(0, 0).With<Chequer>().With<BoardFitter>();

    // Placed inside the container, the glows share its scale and can be laid out in plain cell
    // units. One AlphaGroup lets a single endless tween pulse them all in step.
    const auto glows = Group(*field->container).Stretch().With<Canvas>(kGlowOrder).With<LineGlows>(panel);
    Tween::Fade(*glows.With<AlphaGroup>(), 0.65f, 0.45f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
    return field;
}

Piece<AnimatedBlock> NoMovesBanner(Node& field)
{
    const auto banner =
        Group(field).Named("noMoves").Stretch().Hidden().With<Canvas>(kBannerOrder).With<AnimatedBlock>();
    Node& shade = Box(banner, Color::Hex(0x0C0830, 0.55f), {}, 34).Stretch(-12);
    Node& ribbon = Ribbon(banner, "#level_no_moves", Red, 760).Scaled(1.15f);
    banner->animations = {{shade, Animation::FadeIn, 0, 0.9f}, {ribbon, Animation::FadeInWithScale, 0.1f, 0.35f}};
    return banner;
}

} // namespace

Piece<Node> Board(Node& parent, LevelPanel& panel)
{
    const auto board = Group(parent).Named("board");
    const auto shaker = Shaker(board);
    const auto field = Field(shaker, panel);
    panel.shakeContainer = shaker;
    panel.field = field;
    panel.noMovesContainer = NoMovesBanner(field);
    // A child of the board and not of the shaker, so what floats over the field holds still while
    // the field shakes.
    panel.fieldArea = Group(board, {kBoardSide, kBoardSide}).Named("fieldArea").With<Canvas>(kFloatsOrder);
    return board;
}

} // namespace zelkor
