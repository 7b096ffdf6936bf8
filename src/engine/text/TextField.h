#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Handler.h"
#include "engine/input/Listeners.h"
#include "engine/layout/Layout.h"
#include "engine/text/EditBuffer.h"
#include "engine/text/ShapedText.h"

namespace zelkor {

class Label;

/// A box to type in, of one line or of many. It makes its own label, caret and selection inside its node; the template
/// draws the box. Only the letters in view reach the label, so a long text costs no more to draw than a short one.
class TextField final : public Layout,
                        public PressListener,
                        public DragListener,
                        public WheelListener,
                        public KeyListener {
public:
    std::string Text() const;
    /// Passes over the rules, and does not call onChanged.
    void SetText(std::string_view text);

    /// What is in view, line by line.
    const std::string& VisibleText() const;
    bool HasFocus() const;

    EditRules rules;
    Font font{.weight = FontWeight::SemiBold};
    float fontSize = 44;
    Color color = kBlack;
    Color selectionColor = Color::Hex(0x3D83F7, 0.4f);
    Insets padding = Insets::Sides(24, 12);
    /// Shown while the text is empty. May be null.
    Node* placeholder = nullptr;

    /// The player edited the text.
    Handler<> onChanged;
    /// The player pressed Enter in a field of one line.
    Handler<> onSubmitted;

private:
    using Line = ShapedText::Line;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnResize() override;
    void OnChildrenChanged() override {}
    void Apply() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void OnKey(const KeyEvent& event) override;
    void OnText(std::string_view text) override;
    void OnFocusLost() override { Invalidate(); }

    void PressEnter();
    void CopySelection() const;
    void AfterEdit(bool hasChanged);
    void MoveCaret(std::size_t place, bool extendsSelection);
    std::size_t PlaceFor(const KeyEvent& event);

    Vec2 TextPointAt(Vec2 worldPosition) const;
    std::size_t PlaceAt(Vec2 point) const;
    Vec2 PointOf(std::size_t place) const;
    std::size_t RowAt(float y) const;
    std::size_t RowOf(std::size_t place) const;
    std::u32string ShownLetters(std::size_t begin, std::size_t end) const;
    float LineHeight() const { return fontSize * ShapedText::kLineHeight; }

    void UpdateLines();
    void ScrollToCaret();
    void LimitScroll();
    void ShowLetters();
    void ShowSelection();
    void Place(Node& child, Vec2 point, Vec2 size) const;

    EditBuffer buffer;
    ShapedText shaped;
    /// Empty while out of date.
    std::vector<Line> lines;
    /// The point of the text at the view's top left. A point of the text is measured rightwards and downwards.
    Vec2 scroll{0, 0};
    bool followsCaret = false;
    float blinkTime = 0;

    Node* view = nullptr;
    Label* label = nullptr;
    Node* caret = nullptr;
    /// The selection's first line, the whole lines between, and its last line.
    std::array<Node*, 3> marks{};
};

} // namespace zelkor
