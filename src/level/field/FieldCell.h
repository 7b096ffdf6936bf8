#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zelkor {

class BubbleView;
class CellView;
class Image;
class RockView;

/// One square of the board. It holds what lies there and keeps the view, a child of its node, in step with that. The
/// node's pivot is the square's top left corner.
class FieldCell : public Component {
public:
    static constexpr std::string_view kNothing = " ";
    static constexpr std::string_view kStar = "*";
    static constexpr std::string_view kBucks = "$";
    static constexpr std::string_view kKey = "k";

    bool hasStar() const { return item == kStar; }
    bool hasBucks() const { return item == kBucks; }
    bool hasKey() const { return item == kKey; }
    bool hasRock() const { return bool(rock); }
    /// A bubble does not take the square.
    bool isEmpty() const { return !hasRock() && item.empty() && (cellType.empty() || cellType == kNothing); }
    /// The name under which the theme knows the content.
    const std::string& GetCellValue() const { return item.empty() ? cellType : item; }

    /// Draws nothing: Render follows.
    void Fill(const std::string& newCellType, const std::string& newItem);
    /// A rock, a bubble and the preview stay.
    void Clear();
    void Render();
    void AddBubble();
    void RemoveRock() { rock = {}; }

    void MarkToBreak(int lineIndex, bool isCol);
    void BreakMarked();
    /// Takes one layer off the square.
    void Break();
    void DebugComplete();

    /// Previews a cell of the dragged piece.
    void ShowFake(const std::string& cellName);
    /// Shows that the dragged piece would complete a line through this square.
    void Highlight(const std::string& color);
    void ClearFake();
    void SetFakeAlpha(float alpha);
    void SetViewVisible(bool value);
    void PrepareFakeForCurtain();

    /// Lies over the view, for previews, highlights and the curtain.
    Image* fakeView = nullptr;
    Node* center = nullptr;

    /// From the top left square.
    int col = 0;
    int row = 0;
    /// A colour, a gem or a counter's digit.
    std::string cellType{kNothing};
    std::string item;
    bool needToBreak = false;
    bool isFake = false;
    bool hasBubble = false;

    Handle<CellView> view;
    /// One rock may cover several squares.
    Handle<RockView> rock;
    Handle<BubbleView> bubbleView;

private:
    void PopBubble();
    void ShowFakeSprite(const std::string& cellName, float alpha);
};

} // namespace zelkor
