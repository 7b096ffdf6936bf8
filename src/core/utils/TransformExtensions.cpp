/*
 * Places nodes by comparing positions in one shared space: the parent's for fitting on screen, the
 * view's for scrolling.
 */
#include "core/utils/TransformExtensions.h"

#include "engine/layout/Layout.h"
#include "engine/layout/ScrollView.h"
#include "engine/scene/Scene.h"

namespace zelkor {

void TransformExtensions::MoveToFitOnScreen(Node& node)
{
    const Node* parent = node.Parent();
    if (!parent)
        return;

    const Rect screen = Scene::Root().WorldRect();
    const Vec2 bottomLeft = node.LocalPosition() + node.LocalRect().min * node.Scale();
    const Vec2 topRight = node.LocalPosition() + node.LocalRect().max * node.Scale();
    // Both overlaps are zero or more on each axis. If the screen starts at 0 and the node at -10,
    // `under` is 10 and the node moves right by 10.
    const Vec2 under = glm::max(parent->WorldToLocal(screen.min) - bottomLeft, 0.f);
    const Vec2 over = glm::max(topRight - parent->WorldToLocal(screen.max), 0.f);
    node.SetPosition(node.Position() + under - over);
}

void TransformExtensions::SnapTo(ScrollView& view, const Node& target)
{
    // Pending layout has to be applied first, or the positions read below would be out of date.
    Layout::ApplyAll();
    const Affine space = view.GetNode().ToWorld();
    // If the content is at y 0 and the target at y -300 in the view's space, the content goes to
    // 300.
    view.content->SetPosition(space.Unmap(view.content->WorldPosition()) - space.Unmap(target.WorldPosition()));
}

std::vector<Node*> SceneObjectExtensions::GetAllChilds(const Node& node)
{
    std::vector<Node*> children;
    for (const auto& child : node.Children())
        children.push_back(child.get());
    return children;
}

} // namespace zelkor
