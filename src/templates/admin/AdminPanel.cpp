// The debug console and its text window. Their words are for developers, and are not translated.

#include "cheats/admin/AdminPanel.h"

#include "cheats/admin/AdminControls.h"
#include "cheats/admin/AdminTextAreaPanel.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextField.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

using namespace skin;

/// Over every screen, and under the advertisements and the log's pop-ups.
constexpr int kSortOrder = 9000;
constexpr float kHeaderHeight = 170;
constexpr float kFooterHeight = 170;
constexpr float kMargin = 30;
constexpr Vec2 kRowSize{1020, 112};
constexpr float kRowRadius = 24;
constexpr float kRowSpacing = 10;
constexpr float kTextInset = 32;
/// How far a card's face stands above its middle, over the lip.
constexpr float kAboveLip = 5;
constexpr Vec2 kSmallButton{180, 96};

// What Cover hands back: the middle column to build on, the title to fill or rewrite, and the
// round button that each window names and wires for itself.
struct Frame {
    Piece<Node> page;
    TextPiece title;
    ButtonPiece closeBtn;
};

/// Covers the window with the sky, with a column as wide as a screen in its middle. Its foot is the banner's.
Frame Cover(Node& root, std::string title)
{
    Place(root).Stretch().With<Canvas>(kSortOrder).With<HitArea>();
    Backdrop(root);
    // The strip runs past the sides of the root, while the gear, title and button stay within the
    // column below.
    Box(Group(root).AcrossTop(kHeaderHeight), kNight.WithAlpha(0.85f), {}, 0).Stretch(kPastTheSides);
    const auto page = Group(root);
    // Both anchors share the horizontal middle, so the extra size is the column's whole width.
    // Vertically they span the root, so the column is as tall as the window.
    page.GetNode().SetAnchors({0.5f, 0}, {0.5f, 1}).SetExtraSize({Scene::kDesignSize.x, 0});
    skin::Glyph(page, "Gear", 76).Tinted(Quiet.light).AtTopLeft(80, kHeaderHeight / 2);
    return {page, Text(page, std::move(title), Title(60), {760, 130}).AlignLeft().AtTopLeft(140, kHeaderHeight / 2),
            RoundButton(page, "Close").AtTopRight(90, kHeaderHeight / 2)};
}

// Sizes the root as a standard row, lays a card over it and returns the still empty name, for the
// caller to hand to its control. The name starts 32 units in, so `nameWidth` must stop short of
// what stands on the right.
TextPiece NamedRow(Node& root, float nameWidth)
{
    root.SetSize(kRowSize);
    Card(root).Stretch();
    return Text(root, {}, Prose(38), {nameWidth, kRowSize.y}).AlignLeft().AtLeft(kTextInset, kAboveLip);
}

/// Points down while its category is open, and to the right while it is shut.
class FoldArrow : public Component {
public:
    // Must be set before the first frame, because OnFrame reads it without a check. BuildCategory
    // sets it as soon as the arrow is made.
    const AdminCategory* category = nullptr;

private:
    void OnFrame() override { GetNode().SetRotation(category->isOpened ? -90.f : 0.f); }
};

// Draws a white box with a stone rim that fills the parent, and lays the editable text over them.
// The parent's size is therefore the field's size.
Piece<TextField> Field(Node& parent, float fontSize)
{
    Box(parent, kWhite, {}, kRowRadius).Stretch();
    Outline(parent, Stone.base, {}, kRowRadius, 3).Stretch();
    const auto field = Group(parent).Named("field").Stretch().With<TextField>();
    field->fontSize = fontSize;
    field->color = kInk;
    return field;
}

// The heading of a group of rows. The whole heading is the toggle, and the arrow follows the
// category's `isOpened` by itself.
void BuildCategory(Node& root)
{
    auto& category = root.SetSize(kRowSize).Add<AdminCategory>();
    Plate(root, Quiet, kRowSize).Stretch();
    category.label = Text(root, {}, Outlined(Quiet, 44), {860, kRowSize.y}).AlignLeft().AtLeft(kTextInset, kAboveLip);
    const auto arrow = skin::Glyph(root, "Next", 52).AtRight(56, kAboveLip);
    arrow.With<FoldArrow>()->category = &category;
    category.toggleBtn = Place(root).Tappable();
}

// A column that holds a category's rows. The fitter sits on the same node as the layout, so the
// column's size can follow the rows put into it.
void BuildContent(Node& root)
{
    root.Add<LineLayout>(LineLayout::Direction::Column, kRowSpacing).padding = Insets::Sides(0, kRowSpacing);
    root.Add<SizeFitter>();
}

void BuildButton(Node& root)
{
    auto& control = root.SetSize(kRowSize).Add<AdminButton>();
    const auto button = skin::Button(root, {}, Blue, kRowSize).Named("button");
    control.label = button.label;
    control.button = button;
}

// The name ends at 32 + 680 = 712, and the 270-wide track, centred 170 from the right of a 1020
// row, begins at 715. Widening either makes them overlap.
void BuildToggle(Node& root)
{
    auto& control = root.Add<AdminToggle>();
    control.label = NamedRow(root, 680);
    // The console colours the track itself, over a grey drawing that gives it a rim and a sunk top.
    const auto track = Picture(root, "UI/Skin/Track").Sized(270, 88).AtRight(170).Named("button");
    control.buttonImage = track;
    // The knob starts at the control's own `offPosition`, so the drawing and the control agree on
    // where "off" is.
    control.knob = Picture(track, "UI/Skin/Knob", 76).AtLeft(control.offPosition);
    // The tap handler is on the track, not on the row.
    control.button = track.With<TapHandler>();
}

// The name ends at 522, the field runs from 535 to 815 and the Save button from 825 to 1005, so
// the three just fit in a row of 1020.
void BuildInput(Node& root)
{
    auto& control = root.Add<AdminInput>();
    control.label = NamedRow(root, 490);
    control.field = Field(Group(root, {280, 88}).AtRight(345), 40);
    control.saveBtn = Button(root, "Save", Green, kSmallButton).AtRight(105).Named("saveBtn");
}

// The large editor. It borrows the console's cover with an empty title, which the panel receives
// as `headerLabel`.
void BuildTextWindow(Node& root)
{
    auto& window = root.Add<AdminTextAreaPanel>();
    const Frame frame = Cover(root, {});
    window.headerLabel = frame.title;
    window.closeBtn = frame.closeBtn.Named("closeBtn");

    const auto sheet = Group(frame.page);
    // The sheet stands clear of the banner and the row of buttons below, and ends 20 units under
    // the header.
    sheet.GetNode().Stretch().SetOffsets({kMargin, kBannerHeight + kFooterHeight}, {-kMargin, -kHeaderHeight - 20});
    window.field = Field(sheet, kSmallestText);
    window.field->rules.isMultiLine = true;

    // Half the footer's height above the banner, which centres the buttons in the band that the
    // sheet leaves free.
    const auto buttons = Row(frame.page).AtBottom(kBannerHeight + kFooterHeight / 2);
    window.copyBtn = Button(buttons, "Copy", Blue, {320, 120}).Named("copyBtn");
    window.pasteBtn = Button(buttons, "Paste", Orange, {320, 120}).Named("pasteBtn");
    window.saveBtn = Button(buttons, "Save", Green, {320, 120}).Named("saveBtn");
}

void BuildTextArea(Node& root)
{
    auto& control = root.Add<AdminTextArea>();
    control.label = NamedRow(root, 760);
    control.editBtn = Button(root, "Open", Orange, kSmallButton).AtRight(105).Named("editBtn");
    // The row carries the recipe for its editor, not the editor itself. The same builder serves
    // the console's `textWindowTemplate` and the entry at the end.
    control.editorTemplate = {"AdminTextAreaPanel", BuildTextWindow};
}

void BuildValue(Node& root)
{
    auto& control = root.Add<AdminValue>();
    control.label = NamedRow(root, 420);
    control.valueLabel = Text(root, {}, Ink(38), {520, kRowSize.y}).AlignRight().AtRight(kTextInset);
}

// Builds only the frame and an empty scrolling list. The rows are given to the panel as templates,
// each a name and a builder, to be made when they are needed.
void BuildAdminPanel(Node& root)
{
    auto& panel = root.Add<AdminPanel>();
    const Frame frame = Cover(root, "Debug console");
    panel.exitBtn = frame.closeBtn.Named("exitBtn");

    const auto list = Group(frame.page);
    // Keeps the list between the banner's strip and the header, so no row rests under either.
    list.GetNode().Stretch().SetOffsets({0, kBannerHeight}, {0, -kHeaderHeight});
    panel.container = Scroll(list, kRowSpacing, kRowSpacing).content;

    panel.buttonTemplate = {"AdminButton", BuildButton};
    panel.textAreaTemplate = {"AdminTextArea", BuildTextArea};
    panel.toggleTemplate = {"AdminToggle", BuildToggle};
    panel.inputTemplate = {"AdminInput", BuildInput};
    panel.valueTemplate = {"AdminValue", BuildValue};
    panel.categoryTemplate = {"AdminCategory", BuildCategory};
    panel.contentTemplate = {"AdminContent", BuildContent};
    panel.textWindowTemplate = {"AdminTextAreaPanel", BuildTextWindow};
}

// The builders are local to this file, so these named entries are how the console and the text
// window are reached from outside.
const TemplateEntry consoleEntry{"AdminPanel", BuildAdminPanel};
const TemplateEntry textWindowEntry{"AdminTextAreaPanel", BuildTextWindow};

} // namespace
} // namespace zelkor
