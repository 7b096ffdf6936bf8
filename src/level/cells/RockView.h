#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zelkor {

class FieldCell;
class Label;
class ShakeContainer;

/// A rock over several squares. It loses a point for each row and each column that breaks through it. Its node's pivot
/// is its top left corner.
class RockView : public Component {
public:
    void Init(int newCol, int newRow, int newWidth, int newHeight, int newValue, FieldCell& newFirstCell);

    void MarkToHit(int lineIndex, bool isCol);
    /// Once for each line that was marked since the last hit.
    void Hit();
    void Hit(int strength);
    /// Whatever is left of it.
    void Break() { Hit(value); }
    void Unload();

    Label* counterLabel = nullptr;
    ShakeContainer* shaker = nullptr;

    /// The squares that it covers.
    int col = 0;
    int row = 0;
    int width = 0;
    int height = 0;
    /// The hits that it can still take.
    int value = 0;
    Handle<FieldCell> firstCell;

private:
    std::vector<int> hitRows;
    std::vector<int> hitCols;
};

} // namespace zelkor
