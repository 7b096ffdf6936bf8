/*
 * Builds the messages that pop up over the board, and the ring that shows the combo.
 * AddFloatTemplates fills the theme with cheer pictures in two languages, the combo colours and
 * one template for each kind of float. The float builders begin with AddFloat, which prepares the
 * root and returns the view, then add their layers from back to front and store in the view the
 * parts it has to fill. Labels and main images start empty. ComboGauge stands apart and builds its
 * node directly under a given parent.
 */
#include "templates/level/FloatTemplates.h"

#include <array>

#include <fmt/core.h>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Canvas.h"
#include "level/LevelTheme.h"
#include "level/floats/ComboCounter.h"
#include "level/floats/Floats.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

/// The points stay readable over a cheer's confetti, and the record's banner is over all.
constexpr int kCheerOrder = 0;
constexpr int kScoreOrder = 1;
constexpr int kRecordOrder = 2;

/// A row and a column for each square along the sides of the largest piece.
constexpr int kMostLines = 10;

/// `size` is what is kept inside the window.
template <class Float>
Float& AddFloat(Node& root, Vec2 size, int sortOrder)
{
    root.SetSize(size);
    root.Add<Canvas>(sortOrder);
    // Touches pass through the float, so the board can still be played while it is shown.
    root.Add<AlphaGroup>().takesPointer = false;
    return root.Add<Float>();
}

/// Darkens the board behind a float, so that it reads over blocks of any colour.
void AddHaze(Node& root, Vec2 size)
{
    // Callers add the haze first, so that it lies behind the rest. It is larger than the size
    // given to AddFloat, so its soft edge may run past the window.
    skin::Picture(root, "UI/Skin/Glow").Sized(size.x, size.y).Tinted(skin::kShade.WithAlpha(0.7f));
}

void BuildScoreFloat(Node& root)
{
    auto& view = AddFloat<ScoreFloat>(root, {360, 120}, kScoreOrder);
    view.scoreLabel = skin::Text(root, {}, skin::Title(100), {520, 120});
}

void BuildComboFloat(Node& root)
{
    auto& view = AddFloat<ComboFloat>(root, {720, 190}, kCheerOrder);
    AddHaze(root, {900, 320});
    skin::SparkBurst(root, skin::Orange.light).Scaled(1.4f)->settings.shapeSize = {300, 30};
    // The negative gap draws picture and number together. The label is snug, so the row is
    // measured by the digits and not by the full 300.
    const auto row = skin::Row(root, -6);
    view.comboImage = skin::Group(row).With<Image>();
    view.multiplierLabel = skin::Text(row, {}, skin::Title(132), {300, 170}).Snug();
}

void BuildCheerFloat(Node& root)
{
    auto& view = AddFloat<CheerFloat>(root, {800, 220}, kCheerOrder);
    AddHaze(root, {1000, 380});
    skin::Rays(root, 620, skin::Yellow.light.WithAlpha(0.5f));
    const auto confetti = skin::Confetti(root);
    confetti->settings.burst = 36;
    confetti->settings.speed = {500, 1500};
    confetti->settings.lifetime = {0.9f, 1.6f};
    skin::SparkBurst(root).Scaled(1.6f)->settings.shapeSize = {300, 30};
    // Added last, to lie over the haze, rays, confetti and sparks.
    view.image = skin::Group(root).With<Image>();
}

void BuildRecordFloat(Node& root)
{
    auto& view = AddFloat<RecordFloat>(root, {900, 300}, kRecordOrder);
    view.offset = 1500;
    AddHaze(root, {1300, 560});
    skin::Rays(root, 900);
    // The pivot is the middle of the right edge, so the tail reaches left from this point whatever
    // its width.
    view.tail = skin::Picture(root, "UI/Cheers/Tail").Pivoted(1, 0.5f).At(-280, -44);
    skin::Confetti(root)->settings.delay = 0.4f;
    view.image = skin::Group(root).With<Image>();
    skin::Sparkles(root, {800, 260});
}

void AddCheer(LevelTheme& theme, std::string name, std::string_view picture)
{
    const auto inLanguage = [&](std::string_view folder) {
        // The folder is the only difference between the languages. "AllClear" needs both
        // "UI/Cheers/En/AllClear" and "UI/Cheers/Ru/AllClear".
        return &Sprite::Get(fmt::format("UI/Cheers/{}/{}", folder, picture));
    };
    theme.cheers.push_back({std::move(name), inLanguage("En"), inLanguage("Ru")});
}

} // namespace

void AddFloatTemplates(LevelTheme& theme)
{
    AddCheer(theme, "combo", "Combo");
    AddCheer(theme, "record", "Record");
    AddCheer(theme, "empty_field", "AllClear");
    constexpr std::array kByLines{"Nice", "Nice", "Great", "Superb", "Amazing", "Legendary"};
    // Starts at 1, because the index below is `lines` minus one and would wrap round at zero. One
    // and two lines give "Nice", three give "Great", and six to ten all give "Legendary", since
    // the index stops at the last word.
    for (std::size_t lines = 1; lines <= kMostLines; ++lines)
        AddCheer(theme, fmt::format("clear_{}", lines), kByLines[std::min(lines, kByLines.size()) - 1]);

    // From cool to hot as the combo climbs.
    theme.comboColors = {kWhite,
                         kWhite,
                         skin::Teal.light,
                         skin::Green.light,
                         skin::Yellow.light,
                         skin::Yellow.base,
                         Color::Hex(0xFFA94D),
                         Color::Hex(0xFF7A7A),
                         Color::Hex(0xFF8AE2)};

    // These fields are assigned, while the cheers above are appended, so a second call would
    // double only the cheers.
    theme.scoreFloatTemplate = {"ScoreFloat", BuildScoreFloat};
    theme.comboFloatTemplate = {"ComboFloat", BuildComboFloat};
    theme.cheerFloatTemplate = {"CheerFloat", BuildCheerFloat};
    theme.recordFloatTemplate = {"RecordFloat", BuildRecordFloat};
}

skin::Piece<ComboCounter> ComboGauge(Node& parent)
{
    constexpr float kRingSide = 108;
    constexpr float kRingWidth = 11;

    const auto counter = skin::Disc(parent, skin::Quiet.light, 120).Named("comboCounter").With<ComboCounter>();
    // The discs leave a dark groove for the bar. It runs from 112 down to 108 - 22 - 4 = 82
    // across, and the bar covers 108 down to 86, so 2 units of dark show on either side of it.
    skin::Disc(counter, skin::kNight, kRingSide + 4);
    skin::Disc(counter, skin::Quiet.base, kRingSide - 2 * kRingWidth - 4);
    counter->bar = skin::Disc(counter, kWhite, kRingSide);
    // The stroke turns the disc into a ring, which starts empty and fills clockwise.
    counter->bar->SetStroke(kRingWidth).SetFill(Fill::Clockwise).SetFillAmount(0);
    counter->label = skin::Text(counter, {}, skin::Title(44), {96, 60}).At(0, 2);
    skin::Picture(counter, "UI/Level/Flame").At(54, -30);
    return counter;
}

} // namespace zelkor
