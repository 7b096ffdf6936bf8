#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace zelkor {

class ScrollView;

/// Ways of placing nodes that several screens share.
namespace TransformExtensions {

/// A new child at its parent's origin, and its component.
template <class T>
T& Create2dObject(Node& parent, std::string name)
{
    return parent.AddChild(std::move(name)).SetLocalPosition({0, 0}).Add<T>();
}

/// Moves the node by as much as it reaches over the edges of the window.
void MoveToFitOnScreen(Node& node);

/// Scrolls so that the target comes to where the content's pivot rests, the top for a vertical list.
void SnapTo(ScrollView& view, const Node& target);

} // namespace TransformExtensions

namespace SceneObjectExtensions {

/// A list of its own, so that the children can be moved or destroyed while it is walked.
std::vector<Node*> GetAllChilds(const Node& node);

} // namespace SceneObjectExtensions
} // namespace zelkor
