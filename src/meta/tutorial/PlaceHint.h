#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace zelkor {

class AlphaGroup;
struct BlocksData;

/// The tutorial's ghost piece, which a hand carries from the tray to the one place that accepts it, over and over. It
/// lives on the level screen, and its own space is in the board's units.
class PlaceHint : public Component {
public:
    void Init(int col, int row, const std::string& blockName, const std::string& color);
    /// Showing it begins the flight afresh.
    void SetVisible(bool value);
    void StartAnimation();
    void Clear() { sequence.Kill(); }

private:
    void BuildGhost(const BlocksData& shape, const std::string& color);
    void Aim();

    Node* container = nullptr;
    Node* block = nullptr;
    AlphaGroup* group = nullptr;
    Handle<Node> anchorCell;
    /// From the ghost's centre to its top left corner.
    Vec2 cornerOffset{0, 0};
    Vec2 endPosition{0, 0};
    Sequence sequence;
};

} // namespace zelkor
