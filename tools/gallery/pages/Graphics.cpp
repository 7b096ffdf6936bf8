/*
 * Draws a grid of samples that exercises the engine's images, raw textures, particles and labels
 * without starting the game. Each Add function takes its squares from Cell, which hands them out
 * in call order, so the order of calls in the page decides where every sample lands. The page lays
 * a background first, fills the grid, and waits half a second for the particles to spread.
 */
#include "engine/graphics/Image.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/RawImage.h"
#include "engine/io/Resources.h"
#include "engine/scene/ClipArea.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "gallery/GalleryPage.h"

namespace zelkor {
namespace {

constexpr const char* kSprite = "UI/Profile/Avatars/frog";
constexpr const char* kSlices = "Samples/Slices";
constexpr Color kOrange = Color::Hex(0xFF8F2E);
constexpr Color kTeal = Color::Hex(0x22C9D0);

/// The next square of a grid, four to a row.
Node& Cell(Vec2 size = {220, 220})
{
    // The counter lives as long as the process and is never reset, so a second staging would carry
    // on below the first. Index 0 gives (-1.5, 3) * 260 = (-390, 780), and index 4 starts the next
    // row at (-390, 520). The page uses 24 cells, ending with the row at -520.
    static int count = 0;
    const Vec2 place(count % 4 - 1.5f, 3 - count / 4);
    ++count;
    return Scene::Root().AddChild().SetSize(size).SetPosition(place * 260.0f);
}

void AddSprites()
{
    Cell().Add<Image>(kSprite);
    Cell().SetScale(0.3f).SetRotation(20).Add<Image>(kSprite);
    // The chained setter returns the image, which lets the plain field grey be set at the end of
    // the same line.
    Cell().Add<Image>(kSprite).SetCornerRadius(60).grey = 1;
    Cell({220, 120}).Add<Image>(kSprite).SetKeepAspect(true).SetAlpha(0.5f);

    Cell().Add<Image>(kSlices);
    Cell({220, 50}).Add<Image>(kSlices);
    Cell({220, 110}).Add<Image>(kSlices).SetFillAmount(0.6f);
    Cell().Add<Image>(kSprite).SetFill(Fill::FromBottom).SetFillAmount(0.7f);
}

void AddShapes()
{
    Cell().Add<Image>(kOrange).SetCornerRadius(40);
    Cell({180, 180}).SetRotation(15).Add<Image>(kTeal).SetStroke(10).SetCornerRadius(40);
    // A radius of 110 is half the 220 side, so the stroked square becomes a ring, of which 70% is
    // filled.
    Cell().Add<Image>(kTeal).SetStroke(30).SetFill(Fill::Clockwise).SetFillAmount(0.7f).SetCornerRadius(110);
    Cell().Add<Image>(kSprite).SetFill(Fill::Anticlockwise).SetFillAmount(0.35f);

    Cell({160, 160}).Add<Image>(kBlack).SetSoftness(40).SetCornerRadius(40);
    Node& glowing = Cell();
    glowing.Add<Image>(kSprite);
    // The glow is a child of the sprite's node. Its radius of 75 is half its side, which makes it
    // a soft disc.
    glowing.AddChild().SetSize({150, 150}).Add<Image>(kOrange).SetSoftness(60).SetCornerRadius(75).isAdditive = true;
    Node& clipped = Cell();
    clipped.Add<ClipArea>();
    // Turned by 45 degrees, the 260 square reaches about 184 from its centre, past the cell's half
    // side of 110, so the clip area has corners to cut.
    clipped.AddChild().SetSize({260, 260}).SetRotation(45).Add<Image>(kSprite);
    // The radius exceeds half the height, 30, to show how an oversized radius is handled.
    Cell({220, 60}).Add<Image>(kOrange).SetCornerRadius(100);
}

void AddPictures()
{
    // value() requires that the file was read. The texture is loaded once and shared by the next
    // two cells.
    const auto picture = Texture::FromPicture(Resources::ReadFile("Pictures/puzzles/lighthouse.jpg").value());
    Cell({220, 147}).Add<RawImage>().SetTexture(picture);
    Cell().Add<RawImage>().SetTexture(picture).SetCropToFit(true).SetCornerRadius(40);
    Cell().Add<RawImage>().SetSprite(kSprite).SetUvRect({{0.25f, 0.25f}, {0.75f, 0.75f}});
    // The rectangle runs from 0.3 to 3.3 across and 0 to 3 up: three repeats each way, shifted
    // sideways by 0.3 of a tile.
    Cell().Add<RawImage>().SetSprite("Samples/Tile").SetUvRect({{0.3f, 0}, {3.3f, 3}});
}

void AddParticles()
{
    using Shape = ParticleSettings::Shape;
    Cell().Add<ParticleEffect>(ParticleSettings{.colors = {kOrange, kTeal, kWhite},
                                                .burst = 60,
                                                .direction = {60, 120},
                                                .speed = {200, 700},
                                                .size = {14, 24},
                                                .spin = {-400, 400},
                                                .flutter = {1, 3},
                                                .gravity = 1500,
                                                .drag = 1});
    // Unlike the single burst above, this effect emits at a steady rate, so its picture depends on
    // how long the page waits.
    Cell().Add<ParticleEffect>(ParticleSettings{.sprites = {kSlices},
                                                .isAdditive = true,
                                                .rate = 60,
                                                .shape = Shape::Ring,
                                                .shapeSize = {120, 120},
                                                .fliesOutwards = true,
                                                .speed = 140,
                                                .sizeOverLife = {1, 0}});
}

void AddLabels()
{
    Cell().Add<Label>("Small print, 34 units").SetFontSize(34).SetWrapping(true);
    Cell().Add<Label>("Take").SetFontSize(80).SetOutline({Color::Hex(0x238E42)}).SetShadow({kBlack.WithAlpha(0.5f)});
}

const GalleryPage page{"Graphics", [](Driver& game) {
                           // The background is added before any cell, so it comes first among the
                           // root's children.
                           Scene::Root().AddChild().Stretch().Add<Image>(Color::Hex(0x4B36B0));
                           AddSprites();
                           AddShapes();
                           AddPictures();
                           AddParticles();
                           AddLabels();
                           game.Wait(500ms);
                       }};

} // namespace
} // namespace zelkor
