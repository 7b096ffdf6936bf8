/*
 * Turns keys, typed text, pointer and wheel events into changes of an edit buffer, a caret and a
 * scroll point, then lays out a label, a caret and three selection marks to match. Handlers change
 * state and call Invalidate; Apply alone places the nodes. A place is an index into the buffer's
 * letters, and a point is measured rightwards and downwards from the text's top left. PlaceAt and
 * PointOf convert between the two through the cached lines, so UpdateLines must run before either.
 * Whatever changes the letters or the width clears those lines.
 */
#include "engine/text/TextField.h"

#include <cmath>
#include <limits>

#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/ClipArea.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

namespace zelkor {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kBlinkPeriod = 1;
constexpr float kLinesPerNotch = 3;
constexpr Vec2 kTopLeft{0, 1};

Node& AddAtTopLeft(Node& parent, std::string name)
{
    return parent.AddChild(std::move(name)).SetAnchor(kTopLeft).SetPivot(kTopLeft);
}

Node& AddBlock(Node& parent, std::string name, Color color)
{
    Node& block = AddAtTopLeft(parent, std::move(name));
    block.Add<Image>(color);
    return block;
}

} // namespace

std::string TextField::Text() const
{
    return Utf8::Encode(buffer.Letters());
}

void TextField::SetText(std::string_view text)
{
    // Setting the text that is already there returns early, which leaves the caret, the selection
    // and the scroll as they are.
    std::u32string letters = Utf8::Decode(text);
    if (letters == buffer.Letters())
        return;

    buffer.Reset(std::move(letters));
    lines.clear();
    scroll = {0, 0};
    Invalidate();
}

const std::string& TextField::VisibleText() const
{
    return label->Text();
}

bool TextField::HasFocus() const
{
    return Input::Focus() == this;
}

void TextField::OnCreate()
{
    view = &GetNode().AddChild("view").Stretch(padding);
    view->Add<ClipArea>();
    for (Node*& mark : marks)
        mark = &AddBlock(*view, "selection", selectionColor);

    label = &AddAtTopLeft(*view, "text").Add<Label>();
    label->SetFont(font).SetFontSize(fontSize).SetAlignment(HorizontalAlign::Left, VerticalAlign::Top).SetColor(color);
    caret = &AddBlock(*view, "caret", color);
}

void TextField::OnFrame()
{
    blinkTime = std::fmod(blinkTime + Scene::DeltaTime(), kBlinkPeriod);
    // The caret shows in the first half of each period. MoveCaret sets the time back to 0, so it
    // stays visible just after a move.
    caret->SetActive(HasFocus() && blinkTime < kBlinkPeriod / 2);
}

void TextField::OnDisable()
{
    // The check keeps a field that is being disabled from taking the focus away from another one.
    if (HasFocus())
        Input::SetFocus(nullptr);
}

void TextField::OnResize()
{
    lines.clear();
    Invalidate();
}

void TextField::Apply()
{
    UpdateLines();
    // The flag is used up here, so a later Apply, after a turn of the wheel for instance, does not
    // pull the view back to the caret. LimitScroll comes after and has the last word, and all the
    // placing below reads the final scroll.
    if (std::exchange(followsCaret, false))
        ScrollToCaret();
    LimitScroll();

    ShowLetters();
    ShowSelection();
    Place(*caret, PointOf(buffer.Caret()), {kCaretWidth, LineHeight()});
    caret->SetActive(HasFocus());
    if (placeholder)
        placeholder->SetActive(buffer.Letters().empty());
}

void TextField::OnPointerDown(const PointerEvent& event)
{
    Input::SetFocus(this);
    UpdateLines();
    MoveCaret(PlaceAt(TextPointAt(event.position)), false);
}

void TextField::OnDrag(const PointerEvent& event)
{
    UpdateLines();
    MoveCaret(PlaceAt(TextPointAt(event.position)), true);
}

void TextField::OnWheel(const PointerEvent& event)
{
    // The result may lie outside the text until LimitScroll corrects it in Apply. In a field of
    // one line the vertical scroll is replaced there, so the wheel has no effect.
    scroll.y -= event.delta.y * kLinesPerNotch * LineHeight();
    Invalidate();
}

void TextField::OnKey(const KeyEvent& event)
{
    switch (event.key) {
    case Key::Backspace: return AfterEdit(buffer.EraseTo(buffer.PlaceBefore(event.control)));
    case Key::Delete: return AfterEdit(buffer.EraseTo(buffer.PlaceAfter(event.control)));
    case Key::Enter: return PressEnter();
    // This does not go through MoveCaret, so selecting everything does not scroll the view to the
    // caret.
    case Key::SelectAll: buffer.SelectAll(); return Invalidate();
    case Key::Copy: return CopySelection();
    case Key::Cut: CopySelection(); return AfterEdit(buffer.EraseSelection());
    case Key::Paste: return OnText(Device::Get().Clipboard());
    default: return MoveCaret(PlaceFor(event), event.shift);
    }
}

void TextField::OnText(std::string_view text)
{
    AfterEdit(buffer.Insert(Utf8::Decode(text), rules));
}

void TextField::PressEnter()
{
    if (rules.isMultiLine)
        return OnText("\n");

    // The focus is dropped before the handler runs, so a handler that gives it back to this field
    // is not overruled.
    Input::SetFocus(nullptr);
    onSubmitted();
}

void TextField::CopySelection() const
{
    if (buffer.HasSelection())
        Device::Get().SetClipboard(Utf8::Encode(buffer.Selection()));
}

void TextField::AfterEdit(bool hasChanged)
{
    if (!hasChanged)
        return;

    // The old lines no longer match the letters and must go before anything measures with them.
    // The handler is called last, when Text already returns the new text.
    lines.clear();
    MoveCaret(buffer.Caret(), false);
    onChanged();
}

void TextField::MoveCaret(std::size_t place, bool extendsSelection)
{
    buffer.MoveCaret(place, extendsSelection);
    followsCaret = true;
    blinkTime = 0;
    Invalidate();
}

std::size_t TextField::PlaceFor(const KeyEvent& event)
{
    UpdateLines();
    const bool dropsSelection = buffer.HasSelection() && !event.shift;
    const Vec2 point = PointOf(buffer.Caret()) + Vec2(0, LineHeight() / 2);
    switch (event.key) {
    // With a selection and no shift, an arrow goes to the selection's edge instead of one step
    // further.
    case Key::Left: return dropsSelection ? buffer.SelectionBegin() : buffer.PlaceBefore(event.control);
    case Key::Right: return dropsSelection ? buffer.SelectionEnd() : buffer.PlaceAfter(event.control);
    case Key::Up: return PlaceAt(point - Vec2(0, LineHeight()));
    case Key::Down: return PlaceAt(point + Vec2(0, LineHeight()));
    case Key::Home: return event.control ? 0 : PlaceAt({0, point.y});
    case Key::End:
        return event.control ? buffer.Letters().size() : PlaceAt({std::numeric_limits<float>::infinity(), point.y});
    default: return buffer.Caret();
    }
}

Vec2 TextField::TextPointAt(Vec2 worldPosition) const
{
    const Vec2 local = view->WorldToLocal(worldPosition);
    const Rect box = view->LocalRect();
    // Local y grows upwards and text y downwards, hence the subtraction from the box's top.
    return scroll + Vec2(local.x - box.min.x, box.max.y - local.y);
}

// If rows begin at 0 and 6 and the first one wraps, a point far to its right yields 6, which
// belongs to the second row, so the answer is 5.
std::size_t TextField::PlaceAt(Vec2 point) const
{
    const std::size_t row = RowAt(point.y);
    const Line& line = lines[row];
    const std::size_t place = shaped.IndexAt(line, point.x / fontSize);
    // The end of a wrapped line is the start of the next one, where the caret would be shown.
    return RowOf(place) == row ? place : place - 1;
}

Vec2 TextField::PointOf(std::size_t place) const
{
    const std::size_t row = RowOf(place);
    return {shaped.OffsetOf(lines[row], place) * fontSize, static_cast<float>(row) * LineHeight()};
}

std::size_t TextField::RowAt(float y) const
{
    // Clamping comes before the cast, because a negative float has no valid unsigned value. It
    // needs at least one line.
    return static_cast<std::size_t>(std::clamp(y / LineHeight(), 0.0f, static_cast<float>(lines.size() - 1)));
}

std::size_t TextField::RowOf(std::size_t place) const
{
    // The last line that begins at or before the place. With lines beginning at 0, 6 and 11, place
    // 6 gives row 1.
    return std::ranges::upper_bound(lines, place, {}, &Line::begin) - lines.begin() - 1;
}

std::u32string TextField::ShownLetters(std::size_t begin, std::size_t end) const
{
    std::u32string letters = buffer.Letters().substr(begin, end - begin);
    // SetText can bring line feeds into a field of one line. Each is replaced by one space, so
    // indices into the shown letters still fit the buffer.
    if (!rules.isMultiLine)
        std::ranges::replace(letters, U'\n', U' ');
    return letters;
}

void TextField::UpdateLines()
{
    if (!lines.empty())
        return;

    shaped = ShapedText(ShownLetters(0, buffer.Letters().size()), font);
    // ShapedText measures in ems, so the width is divided by the font size. The caret's width is
    // held back so that it still fits after a full line.
    lines = shaped.BreakLines(rules.isMultiLine ? (view->Size().x - kCaretWidth) / fontSize : ShapedText::kNoWrap);
}

void TextField::ScrollToCaret()
{
    const Vec2 point = PointOf(buffer.Caret());
    // Moves only as far as needed. In a view 300 wide, a caret at 500 raises a scroll of 0 to 204,
    // and a caret at 100 lowers it from 204 to 100. In a view smaller than the caret, the outer
    // min keeps the caret's top left corner in sight.
    scroll = glm::min(point, glm::max(scroll, point + Vec2(kCaretWidth, LineHeight()) - view->Size()));
}

void TextField::LimitScroll()
{
    const Vec2 excess = PointOf(buffer.Letters().size()) + Vec2(kCaretWidth, LineHeight()) - view->Size();
    const Vec2 limited = glm::clamp(scroll, Vec2(0), glm::max(excess, Vec2(0)));
    // A single line stands in the middle of its box.
    scroll = rules.isMultiLine ? Vec2(0, limited.y) : Vec2(limited.x, excess.y / 2);
}

void TextField::ShowLetters()
{
    const std::size_t firstRow = RowAt(scroll.y);
    const auto placeAt = [&](std::size_t row, float x) {
        return shaped.IndexAt(lines[row], (scroll.x + x) / fontSize);
    };

    std::u32string letters;
    // Only rows in view are taken, with one em to spare on both sides so that letters cut by the
    // edge are still drawn. Wrapped rows are joined by line feeds, which repeats the breaks in the
    // label.
    for (std::size_t row = firstRow; row <= RowAt(scroll.y + view->Size().y); ++row) {
        if (row > firstRow)
            letters += U'\n';
        letters += ShownLetters(placeAt(row, -fontSize), placeAt(row, view->Size().x + fontSize));
    }
    label->SetText(Utf8::Encode(letters));
    // One position serves all rows: with many lines scroll.x is 0, so each row starts at its own
    // first letter.
    Place(label->GetNode(), PointOf(placeAt(firstRow, -fontSize)), label->PreferredSize());
}

void TextField::ShowSelection()
{
    const Vec2 from = PointOf(buffer.SelectionBegin());
    const Vec2 to = PointOf(buffer.SelectionEnd());
    const bool isShown = HasFocus() && buffer.HasSelection();
    const bool spansLines = to.y > from.y;
    const float width = view->Size().x;

    Place(marks[0]->SetActive(isShown), from, {(spansLines ? width : to.x) - from.x, LineHeight()});
    // The block between the first and last rows. Its height is zero when the selection covers two
    // neighbouring rows.
    Place(marks[1]->SetActive(isShown && spansLines), {0, from.y + LineHeight()},
          {width, to.y - from.y - LineHeight()});
    Place(marks[2]->SetActive(isShown && spansLines), {0, to.y}, {to.x, LineHeight()});
}

void TextField::Place(Node& child, Vec2 point, Vec2 size) const
{
    // Takes a point of the text and turns y round, since positions grow upwards from the view's
    // top left. Negative sizes become zero.
    child.SetSize(glm::max(size, Vec2(0))).SetPosition({point.x - scroll.x, scroll.y - point.y});
}

} // namespace zelkor
