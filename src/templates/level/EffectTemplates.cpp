/*
 * Builds the short effects of the board: a line breaking, a new piece appearing, and the
 * lightning's flight and strike. AddEffectTemplates stores one builder for each in the theme, and
 * a builder puts its canvas, emitters and controller on the root it is given. The line break
 * differs from the rest: its builder adds only LineBurst, which makes the blocks, glow and shards
 * in OnStart, since their number and place depend on the board and the colour.
 */
#include "templates/level/EffectTemplates.h"

#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "level/LevelTheme.h"
#include "templates/level/CellTemplates.h"
#include "templates/skin/Effects.h"
#include "templates/skin/Layouts.h"
#include "ui/motion/EffectController.h"

namespace zelkor {

using namespace skin;

namespace {

/// Over the board and under whatever flies from it.
constexpr int kLineOrder = 2;
constexpr int kLightningOrder = 8;

/// A broken line: its blocks flash and shrink away in a wave from the middle, and burst into shards. The field turns
/// it for a column, and its parent is the board, which tells how long the line is.
class LineBurst : public ColoredEffectController {
    void OnStart() override
    {
        // Any turn at all means a column. The sizes below are in the board's upright frame, which
        // is why the node's own turn is undone further down.
        const bool isColumn = GetNode().Rotation() != 0;
        const Vec2 board = GetNode().Parent()->Size();
        const Vec2 size = isColumn ? Vec2(kCellSide, board.y) : Vec2(board.x, kCellSide);
        const Vec2 step = isColumn ? Vec2(0, kCellSide) : Vec2(kCellSide, 0);
        // The long side counted in squares: 1040 / 130 gives 8. Rounding matters, because a
        // quotient just under 8 would be cut to 7 by the cast alone.
        const int length = int(std::lround(std::max(size.x, size.y) / kCellSide));
        // The colour must be set before OnStart runs. An unknown letter gives a yellow burst.
        const Hue& hue = HueOfBlock(currentColor);

        // Upright again, so that blocks are lit from above and shards fall down.
        Node& upright = Group(GetNode()).Rotated(-GetNode().Rotation());
        for (int index = 0; index < length; ++index) {
            // With 8 squares this runs from -3.5 to 3.5, so the line is centred on the node. The
            // delays go from 0.015 for the two middle blocks to 0.105 for the ends.
            const float fromMiddle = float(index) - float(length - 1) / 2;
            Vanish(upright, step * fromMiddle, std::abs(fromMiddle) * kWaveStep, hue);
        }
        Flash(upright, size, hue);
        Scatter(upright, size, length, hue);
    }

    static void Vanish(Node& parent, Vec2 place, float delay, const Hue& hue)
    {
        constexpr float kFlashTime = 0.09f;
        constexpr float kShrinkTime = 0.2f;

        const auto block = Picture(parent, BlockPath(hue)).At(place.x, place.y);
        // The flash is a child of the block, so it shrinks along with it.
        const auto flash = Picture(block, "UI/Level/Cells/Flash").Faded(0.25f);
        // Two loops there and back: up to 0.9 in 0.09, then down to 0.25 in another 0.09.
        Tween::Fade(*flash, 0.9f, kFlashTime).SetDelay(delay).SetLoops(2, LoopType::Yoyo);
        // Shrinking starts halfway through the brightening. InBack swells the block a little
        // before it shrinks. The end blocks of an 8 square line are gone after 0.105 + 0.045 + 0.2
        // = 0.35, just as the glow fades out.
        Tween::Scale(block, 0, kShrinkTime).SetDelay(delay + kFlashTime / 2).SetEase(Ease::InBack);
    }

    static void Flash(Node& parent, Vec2 size, const Hue& hue)
    {
        const auto glow = Picture(parent, "UI/Level/LineGlow").Tinted(hue.light);
        // The glow starts one square larger than the line and grows to 1.4 squares larger. A row
        // of 1040 by 130 goes from 1170 by 260 to 1222 by 312.
        glow.Sized(size.x + kCellSide, size.y + kCellSide)->isAdditive = true;
        Tween::Resize(glow, size + kCellSide * 1.4f, 0.35f);
        Tween::Fade(*glow, 0, 0.35f);
    }

    static void Scatter(Node& parent, Vec2 size, int length, const Hue& hue)
    {
        auto& shards = Shards(parent, hue)->settings;
        // A third of a square smaller than the line, which keeps the births of the shards inside
        // its edges.
        shards.shapeSize = size - kCellSide / 3;
        shards.delay = 0.1f;
        // The amounts follow the length, so short and long lines look equally dense. For 8
        // squares, 16 shards come at once and about 160 * 0.15 = 24 more follow.
        shards.burst = length * 2;
        shards.rate = float(length) * 20;
        shards.duration = 0.15f;
        shards.size = {28, 64};

        auto& sparks = SparkBurst(parent, hue.light)->settings;
        sparks.shapeSize = size;
        sparks.delay = 0.14f;
        // One and a half for each square, rounded down: 8 squares give 12 and 9 give 13.
        sparks.burst = length + length / 2;
        sparks.speed = {60, 320};
    }

    static constexpr float kWaveStep = 0.03f;
};

/// A ring of light that spreads and fades.
Piece<ParticleEffect> Ripple(Node& parent, float diameter, Color color)
{
    ParticleSettings ring;
    ring.sprites = {"UI/Level/Effects/Ring"};
    ring.colors = {color};
    ring.isAdditive = true;
    ring.burst = 1;
    ring.lifetime = 0.35f;
    ring.size = diameter;
    // Fast at first, then slower. A ring of 280 starts at 56, reaches 210 after 40% of its life
    // and ends at 280.
    ring.sizeOverLife = Ramp<float>(0.2f, 1).Through(0.4f, 0.75f);
    ring.colorOverLife = Gradient(kWhite.WithAlpha(0.8f), kWhite.WithAlpha(0));
    return Group(parent).With<ParticleEffect>(std::move(ring));
}

Piece<ParticleEffect> Arcs(Node& parent)
{
    // No duration is set here, so each caller decides. The boom stops it after 0.25, about 9 arcs,
    // while the flyer leaves it as it is.
    ParticleSettings arcs;
    arcs.sprites = {"UI/Level/Effects/Arc"};
    arcs.isAdditive = true;
    arcs.rate = 36;
    arcs.lifetime = {0.08f, 0.16f};
    arcs.size = {170, 280};
    arcs.rotation = {0, 360};
    return Group(parent).With<ParticleEffect>(std::move(arcs));
}

void BuildLineBreak(Node& root)
{
    root.Add<Canvas>(kLineOrder);
    // Well beyond the 0.35 that the blocks and the glow need, which leaves time for shards and
    // sparks.
    root.Add<LineBurst>().durationTime = 1.2f;
}

void BuildPieceAppear(Node& root)
{
    // The emitters are made before the controller, because its list refers to them. Each letter in
    // kBlockColors gets an entry that gives the ring the base colour and the sparks the light one.
    const auto ring = Ripple(root, 280, kWhite);
    const auto sparks = SparkBurst(root);
    sparks->settings.burst = 8;
    sparks->settings.speed = {320, 560};
    sparks->settings.size = {26, 50};

    auto& effect = root.Add<ColoredEffectController>();
    for (const auto& [letter, hue] : kBlockColors) {
        effect.list.push_back(
            {std::string(letter),
             {{.particleSystem = ring, .color = hue.base}, {.particleSystem = sparks, .color = hue.light}}});
    }
}

void BuildLightningBoom(Node& root)
{
    root.Add<Canvas>(kLightningOrder);
    root.Add<EffectController>();
    Tween::Fade(*Glow(root, 420, Yellow.light), 0, 0.35f);
    Ripple(root, 420, Yellow.base);
    Arcs(root)->settings.duration = 0.25f;
    Shards(root, Yellow);
    SparkBurst(root);
}

void BuildLightningFlyer(Node& root)
{
    root.Add<Canvas>(kLightningOrder);
    Glow(root, 320);
    auto& trail = Sparkles(root, {60, 60})->settings;
    // The sparkles stay where they were born and form a trail, while the glow and the icon move
    // with the root.
    trail.staysBehind = true;
    trail.rate = 70;
    trail.lifetime = {0.2f, 0.45f};
    Arcs(root);
    ItemIcon(root, "lightning", 140);
}

} // namespace

void AddEffectTemplates(LevelTheme& theme)
{
    theme.breakEffectTemplate = {"lineBreak", BuildLineBreak};
    theme.blockRegeneratedTemplate = {"pieceAppear", BuildPieceAppear};
    theme.lightningBoomTemplate = {"lightningBoom", BuildLightningBoom};
    theme.lightningFlyTemplate = {"lightningFlyer", BuildLightningFlyer};
}

} // namespace zelkor
