/*
 * Fills the theme with the sprites and templates for what lies on the board. AddCellTemplates sets
 * the shared sprites, then registers blocks, gems, items, counters and rocks, each as a template
 * around a builder function. A builder gets the root node, sizes it with Squares, adds the view
 * component and stores the nodes it makes in the view's fields. Sizing comes first, because Shaker
 * copies the size of the root. Prizes share one layout, made by Prize, in which a movable part
 * lies on a fixed tile.
 */
#include "templates/level/CellTemplates.h"

#include "engine/scene/Canvas.h"
#include "level/LevelTheme.h"
#include "level/cells/BubbleView.h"
#include "level/cells/CellBucksView.h"
#include "level/cells/CellGemView.h"
#include "level/cells/CellKeyView.h"
#include "level/cells/CellNumberView.h"
#include "level/cells/CellStarView.h"
#include "level/cells/RockView.h"
#include "level/field/FieldCell.h"
#include "templates/skin/Effects.h"
#include "templates/skin/Layouts.h"
#include "templates/skin/Texts.h"
#include "ui/motion/ImageAnimator.h"
#include "ui/motion/ShakeContainer.h"

namespace zelkor {

using namespace skin;

namespace {

constexpr std::string_view kTile = "UI/Level/Cells/Tile";
constexpr std::string_view kCounter = "UI/Level/Cells/Counter";
constexpr std::string_view kFragileCounter = "UI/Level/Cells/CounterFragile";
// Counter cells are registered under the names "1" to "10".
constexpr int kHighestCounter = 10;
constexpr Color kShadow = Color::Hex(0x08041F, 0.4f);
constexpr Color kEngraving = Color::Hex(0x43466B);
/// The face of a tile lies this far above the middle of its square, because of the lip.
constexpr float kFaceRise = 5;

// The letter names the cell and the goal name ties it to its goal. Gem letters are capitals and
// block letters are small, which keeps "R" and "r" apart in the one list of cells.
struct GemKind {
    std::string_view letter;
    std::string_view goalName;
    Hue hue;
};

constexpr GemKind kGems[] = {
    {"R", "gem_red", Red},       {"G", "gem_green", Green},   {"B", "gem_blue", Blue},
    {"Y", "gem_yellow", Yellow}, {"O", "gem_orange", Orange}, {"P", "gem_purple", Purple},
};

Piece<Node> Squares(Node& root, int cols = 1, int rows = 1)
{
    // The pivot is the upper left corner, so a larger thing grows right and down from its first
    // square. A rock of 3 columns and 2 rows becomes 390 by 260.
    return Place(root).Pivoted(0, 1).AtTopLeft(0, 0).Sized(kCellSide * float(cols), kCellSide * float(rows));
}

/// A node that rests at local position zero and covers `root`, as the shaker needs.
Piece<ShakeContainer> Shaker(Node& root)
{
    // The size is read once, here, so the root must have its final size before this call. Shaking
    // moves this child and leaves the root at its place on the board.
    const auto shaker = Group(root, root.Size()).Pivoted(0, 1).AtTopLeft(0, 0).With<ShakeContainer>();
    shaker->direction = {1, 0.3f};
    shaker->speed = 55;
    shaker->maxMagnitude = 12;
    shaker->fadeOutTime = 0.4f;
    return shaker;
}

void BuildSquare(Node& root)
{
    const auto cell = Squares(root).With<FieldCell>();
    // One image serves as both the fake view and the centre. It covers the square from the start
    // but is fully transparent.
    const auto fake = Group(root).Stretch().With<Image>().Faded(0);
    cell->fakeView = fake;
    cell->center = fake;
}

/// Lays the tile, and returns the flying part that lies on it.
Piece<Node> Prize(CellPrizeView& view, std::string_view picture, std::string_view shadow, float side)
{
    // The tile hangs on the view's own node and not on the part, so it stays in place when the
    // part moves away.
    view.background = &*Picture(view.GetNode(), kTile);
    const auto part = Group(view.GetNode()).At(0, kFaceRise);
    // The shadow comes before the picture in order to lie under it. Both are children of the part
    // and travel with it.
    view.tint = Picture(part, shadow, side).Tinted(kShadow);
    // BuildStar looks this child up by name, so the two spellings must stay the same.
    Picture(part, picture, side).Named("picture");
    return part;
}

void BuildKey(Node& root)
{
    const auto view = Squares(root).With<CellKeyView>();
    // The key serves as its own shadow shape, as do the bucks and the star. Gems bring a separate
    // mask sprite.
    view->key = Prize(*view, IconPath("Key"), IconPath("Key"), 104);
}

void BuildBucks(Node& root)
{
    const auto view = Squares(root).With<CellBucksView>();
    view->bucksIcon = Prize(*view, ItemPath("bucks"), ItemPath("bucks"), 108);
}

ParticleSettings StarTrail()
{
    ParticleSettings trail;
    trail.sprites = {"UI/Skin/Sparkle"};
    trail.colors = {Yellow.light, Yellow.base, kWhite};
    // The trail waits to be started, so a star at rest on its tile gives off no sparkles.
    trail.playsOnEnable = false;
    trail.staysBehind = true;
    trail.burst = 5;
    trail.rate = 40;
    trail.shapeSize = {50, 50};
    trail.lifetime = {0.35f, 0.7f};
    trail.speed = {20, 110};
    trail.size = {28, 62};
    trail.sizeOverLife = Ramp<float>(1, 0);
    return trail;
}

void BuildStar(Node& root)
{
    constexpr int kTrailOrder = 5;
    const auto view = Squares(root).With<CellStarView>();
    view->star = Prize(*view, IconPath("Star"), IconPath("Star"), 102);
    // Needs the star part from the line above. The result of the search is used unchecked, so the
    // child named "picture" must exist.
    view->starImage = &view->star->FindChild("picture")->Get<Image>();
    view->starWithTail = Picture(*view->star, "UI/Skin/Sparkle", 44).At(30, 28).Tinted(Orange.light);
    // The emitter hangs on the root beside the star part, with a canvas of its own, and is not a
    // child of the star.
    view->particles = Group(root).With<Canvas>(kTrailOrder).With<ParticleEffect>(StarTrail());
}

void BuildCounter(Node& root, std::string_view tile)
{
    const auto view = Squares(root).With<CellNumberView>();
    const auto body = Shaker(root);
    view->shaker = body;
    // The tile image sits on the shaking node itself, so tile, highlight and number shake as one.
    // The highlight is added before the label and stays under the digits.
    view->bgImage = body.With<Image>(tile);
    view->highlightImage = Picture(body, "UI/Level/Cells/CounterLit").Hidden();
    view->counterLabel = Text(body, {}, {68, kWhite, kEngraving}, {112, 100}).At(0, kFaceRise);
}

void BuildRock(Node& root, int cols, int rows)
{
    const auto rock = Squares(root, cols, rows).With<RockView>();
    const auto body = Shaker(root);
    rock->shaker = body;
    // Columns come first in the name: 3 columns and 2 rows load "UI/Level/Rocks/3x2". Each size
    // registered by AddCellTemplates needs a picture of its own.
    body.With<Image>(fmt::format("UI/Level/Rocks/{}x{}", cols, rows));
    rock->counterLabel = Text(body, {}, {104, kWhite, kEngraving}, {190, 150}).At(0, 10);
}

void BuildBubble(Node& root)
{
    constexpr int kPopFrames = 5;
    const auto bubble = Squares(root).With<BubbleView>();
    auto& pop = root.Add<ImageAnimator>();
    // The whole bubble is only the starting picture. The list below holds Pop1 to Pop5, which at
    // 0.06 a step take 0.3 in all.
    pop.image = Picture(root, "UI/Level/Bubble/Whole");
    pop.stepTime = 0.06f;
    for (int frame = 1; frame <= kPopFrames; ++frame)
        pop.sprites.push_back(&Sprite::Get(fmt::format("UI/Level/Bubble/Pop{}", frame)));
    bubble->animator = &pop;
}

void AddCell(LevelTheme& theme, std::string_view name, std::string_view fakePath, Node::Builder build)
{
    // The template's node is called "view" whatever the cell; `name` is what tells the entries
    // apart. The sprite kept beside the template is the block's own picture for blocks, and a bare
    // tile for gems and items.
    theme.cells.push_back({std::string(name), Template("view", std::move(build)), &Sprite::Get(fakePath)});
}

void AddBlock(LevelTheme& theme, const BlockColor& color)
{
    // The builder keeps a copy of this pointer, so the sprite must stay at its address for as long
    // as the template is used.
    const Sprite* block = &Sprite::Get(BlockPath(color.hue));
    AddCell(theme, color.letter, block->path,
            [block](Node& root) { Squares(root).With<CellView>().With<Image>()->SetSprite(block); });
}

void AddGem(LevelTheme& theme, const GemKind& kind)
{
    const Sprite* gem = &Sprite::Get(fmt::format("UI/Level/Gems/{}", kind.hue.name));
    // The mask's path is the gem's path with "Mask" added, so a new gem needs both pictures.
    const Sprite* mask = &Sprite::Get(gem->path + "Mask");
    theme.gems.push_back({std::string(kind.goalName), gem, mask, gem});
    // The captures are copies: two sprite pointers and a view of a literal in kGems. The builder
    // therefore does not depend on `kind` after this function returns.
    AddCell(theme, kind.letter, kTile, [gem, mask, goalName = kind.goalName](Node& root) {
        const auto view = Squares(root).With<CellGemView>();
        view->goalName = goalName;
        view->gem = Prize(*view, gem->path, mask->path, 106);
    });
}

void AddRock(LevelTheme& theme, int cols, int rows)
{
    theme.rockTemplates.push_back({cols, rows, Template("rock", [=](Node& root) { BuildRock(root, cols, rows); })});
}

} // namespace

const Hue& HueOfBlock(std::string_view letter)
{
    // The match is exact, so "r" gives red while the gem letter "R" falls back to yellow. The
    // reference returned points at a constant and does not expire.
    const auto found = std::ranges::find(kBlockColors, letter, &BlockColor::letter);
    return found == kBlockColors.end() ? Yellow : found->hue;
}

std::string BlockPath(const Hue& hue)
{
    return fmt::format("UI/Level/Cells/{}", hue.name);
}

void AddCellTemplates(LevelTheme& theme)
{
    // The plain fields are assigned, but cells, gems and rocks are appended to their lists. A
    // second call on the same theme would enter them twice.
    theme.cellSize = int(kCellSide);
    theme.cellTemplate = {"cell", BuildSquare};
    theme.bubbleTemplate = {"bubble", BuildBubble};
    theme.gemBgNormal = &Sprite::Get(kTile);
    theme.gemBgHighlight = &Sprite::Get("UI/Level/Cells/TileLit");
    theme.numberGood = &Sprite::Get(kCounter);
    theme.numberFragile = &Sprite::Get(kFragileCounter);
    theme.tintSprite = &Sprite::Get("UI/Level/Cells/Shadow");
    theme.tintColor = kShadow.WithAlpha(0.55f);

    for (const BlockColor& color : kBlockColors)
        AddBlock(theme, color);
    for (const GemKind& gem : kGems)
        AddGem(theme, gem);
    AddCell(theme, FieldCell::kKey, kTile, BuildKey);
    AddCell(theme, FieldCell::kStar, kTile, BuildStar);
    AddCell(theme, FieldCell::kBucks, kTile, BuildBucks);
    for (int count = 1; count <= kHighestCounter; ++count) {
        // The last step of a count has the fragile look from the start, with the same sprite as
        // `numberFragile`.
        const std::string_view tile = count == 1 ? kFragileCounter : kCounter;
        AddCell(theme, std::to_string(count), tile, [tile](Node& root) { BuildCounter(root, tile); });
    }
    // Gives four rocks: 2x2, 2x3, 3x2 and 3x3.
    for (const int cols : {2, 3}) {
        for (const int rows : {2, 3})
            AddRock(theme, cols, rows);
    }
}

} // namespace zelkor
