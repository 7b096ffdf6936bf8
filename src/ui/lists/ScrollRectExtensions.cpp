/*
 * Works out the normalised scroll position that centres a point of the content, and applies it. An
 * item's centre is first turned into a point in the content's own unscaled space, then scaled and
 * set against the viewport, which is the content's parent.
 */
#include "ui/lists/ScrollRectExtensions.h"

#include "engine/layout/Layout.h"
#include "engine/layout/ScrollView.h"
#include "engine/scene/Node.h"

namespace zelkor::ScrollRectExtensions {

void FocusOnItem(ScrollView& scrollView, const Node& item)
{
    Layout::ApplyAll();
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, const Node& item)
{
    const Node& content = *scrollView.content;
    const Vec2 center = content.WorldToLocal(item.LocalToWorld(item.LocalRect().Center()));
    return CalculateFocusedScrollPosition(scrollView, center - content.LocalRect().min);
}

Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint)
{
    const Node& content = *scrollView.content;
    const Vec2 viewportSize = content.Parent()->Size();
    // Content 1000 high in a viewport of 400 hides 600. A focus at 500 wants 300, which gives 0.5,
    // and one at 100 wants -100, which clamps to 0.
    const Vec2 hidden = content.Size() * content.Scale() - viewportSize;
    const Vec2 wanted = focusPoint * content.Scale() - viewportSize / 2.0f;

    Vec2 position = scrollView.NormalizedPosition();
    if (scrollView.horizontal && hidden.x > 0)
        position.x = Clamp01(wanted.x / hidden.x);
    if (scrollView.vertical && hidden.y > 0)
        position.y = Clamp01(wanted.y / hidden.y);
    return position;
}

} // namespace zelkor::ScrollRectExtensions
