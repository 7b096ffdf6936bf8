/*
 * Builds the window that gives the player a booster: the item with its count in a burst of light,
 * its name and description, and a board with a small picture of how it is used. The pictures are
 * drawn by Cells from rows of letters, and the build functions lay icons and glows over them. All
 * three are built at once and handed to the panel as a list.
 */
#include "level/boosters/BoosterOpenedPanel.h"

#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

constexpr float kSquare = 88;

/// Cells from rows of hue letters, centred. A dot is an empty square of the board, and a blank is nothing.
skin::Piece<Node> Cells(Node& parent, std::initializer_list<std::string_view> rows)
{
    constexpr std::string_view kLetters = "rgbtyop";
    // Runs parallel to kLetters: 't' is at index 3, which is "Teal". Both must change together,
    // and a row may hold only these letters, dots and blanks, since the index found is used as it
    // is.
    constexpr const char* kSprites[] = {"Red", "Green", "Blue", "Teal", "Yellow", "Orange", "Purple"};
    const std::string kFolder = "UI/Level/Cells/";

    const auto cells = skin::Group(parent);
    // The y axis points up, so the first row is the highest: three rows lie at 88, 0 and -88.
    float y = float(rows.size() - 1) * kSquare / 2;
    for (const std::string_view row : rows) {
        // Each row is centred by its own length; eight letters run from -308 to 308.
        float x = -float(row.size() - 1) * kSquare / 2;
        for (const char letter : row) {
            if (letter == '.')
                skin::Box(cells, skin::Quiet.dark, Vec2(kSquare - 6), 16).At(x, y);
            else if (letter != ' ')
                skin::Picture(cells, kFolder + kSprites[kLetters.find(letter)], kSquare).At(x, y);
            // Moves on for blanks as well, so they keep their column free.
            x += kSquare;
        }
        y -= kSquare;
    }
    return cells;
}

void BuildLightning(Node& picture)
{
    Cells(picture, {"bb..g..p", ".rr.gg.p", "ttyy.ooo"});
    // Places in squares from the middle of the picture. Eight columns put the centres on halves
    // and three rows put them on whole numbers: (-2.5, 0) is x = -220, the first red square of the
    // middle row.
    for (const Vec2 square : {Vec2(-2.5f, 0), Vec2(0.5f, 1), Vec2(2.5f, -1)}) {
        const auto strike = skin::Group(picture).At(square.x * kSquare, square.y * kSquare);
        skin::Glow(strike, 250, skin::Yellow.light);
        skin::Hover(skin::ItemIcon(strike, "lightning", 104).At(14, 16), 10);
    }
}

void BuildRotator(Node& picture)
{
    // The trailing blanks make all rows equally long. Without them the single squares would be
    // centred over the pair below, and the piece would no longer read as an L.
    Cells(picture, {"o ", "o ", "oo"}).At(-240, 0).Scaled(0.92f);
    skin::Breathe(skin::ItemIcon(picture, "rotator", 128).At(-40, 0));
    Cells(picture, {"ooo", "o  "}).At(200, 0).Scaled(0.92f);
}

void BuildWarehouse(Node& picture)
{
    Cells(picture, {" p ", "ppp"}).At(-230, 0).Scaled(0.85f);
    skin::Breathe(skin::Glyph(picture, "Arrow", 100).Tinted(skin::Yellow.base).At(-10, 0));
    const auto slot = skin::Box(picture, skin::kShade, {260, 240}).At(220, 0);
    skin::Outline(slot, skin::Quiet.light, {260, 240}, 40, 6);
    skin::ItemIcon(slot, "warehouse", 170);
}

/// The booster and how many of it are given, in a burst of light.
void BuildGift(Node& body, BoosterOpenedPanel& panel)
{
    const auto stage = skin::Group(body).AtTop(290);
    // Its rays pass under the ribbon.
    stage->SetSiblingIndex(0);
    skin::Rays(stage, 560, skin::Yellow.base);
    skin::Disc(stage, skin::Quiet.dark, 290).At(0, -8);
    skin::Disc(stage, skin::Quiet.base, 290);
    skin::Glow(stage, 290, skin::Purple.light.WithAlpha(0.7f));
    const auto holder = skin::Group(stage).Scaled(1.55f);
    // The holder enlarges the 128-unit picture to about 198, inside the disc of 290.
    panel.boosterImage = skin::Picture(holder, {}, 128).Named("boosterImage");
    skin::Breathe(holder);
    skin::Sparkles(stage, {520, 320}, skin::Yellow.base);

    const auto count = skin::Row(stage, 2).At(150, -100);
    skin::Text(count, "×", skin::Number(96), {90, 130}).Snug();
    panel.countLabel = skin::Text(count, {}, skin::Number(104), {300, 140}).Snug().Named("countLabel");
}

void BuildBoosterOpenedPanel(Node& root)
{
    auto& panel = root.Add<BoosterOpenedPanel>();
    const auto window = skin::Window(root, "#booster_opened_title", {920, 1360}).WithoutClose();
    BuildGift(window.body, panel);
    panel.boosterNameLabel = skin::Text(window.body, {}, skin::Ink(76), {800, 100}).AtTop(530).Named("nameLabel");
    panel.boosterDescLabel = skin::Text(window.body, {}, skin::Prose(44), {780, 120}).AtTop(640);

    const auto board = skin::Box(window.body, skin::kNight, {800, 340}).AtTop(900);
    // Every picture is a group at the same spot on the board, so any that are active together
    // overlap. The node takes the booster's name, and the list keeps the order of the calls below.
    const auto illustrate = [&](std::string item, void (*build)(Node&)) {
        const auto picture = skin::Group(board).Named(std::move(item));
        build(picture);
        panel.illustrations.push_back(picture);
    };
    illustrate("lightning", BuildLightning);
    illustrate("rotator", BuildRotator);
    illustrate("warehouse", BuildWarehouse);

    panel.getBtn = skin::Button(window.body, "#booster_get").AtBottom(150).Named("getBtn");
    skin::Confetti(root).At(0, 400);
}

const TemplateEntry entry{"UI/Level/BoosterOpenedPanel", BuildBoosterOpenedPanel};

} // namespace
} // namespace zelkor
