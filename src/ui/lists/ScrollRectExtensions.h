#pragma once

#include "engine/base/Math.h"

namespace zelkor {

class Node;
class ScrollView;

/// Brings a part of a scroll view's content to the middle of the viewport, as far as the content allows.
namespace ScrollRectExtensions {

/// Lays the content out first, so it may follow straight on the filling of a list.
void FocusOnItem(ScrollView& scrollView, const Node& item);

/// Normalised positions. An axis that does not scroll, or along which the content fits, keeps its present one.
Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, const Node& item);
/// The point is measured from the content's lower left corner.
Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint);

} // namespace ScrollRectExtensions
} // namespace zelkor
