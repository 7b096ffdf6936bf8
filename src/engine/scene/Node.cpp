/*
 * Builds, moves, measures and tears down the scene tree, in which a parent owns its children and
 * its components. Nodes are asleep while a builder fills them and wake together when the outermost
 * builder is done; only then do their components get OnCreate. Destroyed nodes leave the tree at
 * once but are handed to FreeAfterFrame, so pointers gathered before a round of hooks stay usable.
 * Sizes flow down from parent to child, and notice of a change goes up to the parent's components.
 */
#include "engine/scene/Node.h"

#include <cmath>

#include "engine/base/Error.h"
#include "engine/scene/Scene.h"

namespace zelkor {

Node::Node(std::string name, Node* parent) : name(std::move(name)), parent(parent), isAwake(!parent || parent->isAwake)
{
}

std::string Node::Path() const
{
    // The root's name is left out, so Buy under Shop under the root gives "Shop/Buy". A nameless
    // node adds nothing, not even a slash.
    const std::string above = parent && parent->parent ? parent->Path() : "";
    return above.empty() || name.empty() ? above + name : above + "/" + name;
}

Node& Node::AddChild(std::string childName)
{
    if (!IsAlive())
        throw Error("Cannot add {} to the destroyed node {}", childName, name);
    Node& child = *children.emplace_back(new Node(std::move(childName), this));
    child.NotifyParent();
    return child;
}

Node& Node::AddChild(std::string childName, const Builder& build)
{
    Node& child = AddChild(std::move(childName));
    child.isAwake = false;
    try {
        build(child);
    } catch (...) {
        child.Destroy();
        throw;
    }
    // This node is itself still being built, and the builder around it will wake the child.
    if (!isAwake)
        return child;

    child.MarkSubtreeAwake();
    std::vector<Component*> built;
    child.CollectComponents(built);
    for (Component* component : built)
        component->Create();
    // A second round, so that OnEnable finds the whole template created.
    for (Component* component : built)
        component->UpdateRunning();
    return child;
}

void Node::Destroy()
{
    if (!IsAlive())
        return;
    if (!parent)
        throw Error("The root of the scene cannot be destroyed");

    std::vector<Component*> doomed;
    CollectComponents(doomed);
    // Marked before any hook runs, so UpdateRunning below sees each component as stopped, and a
    // second Destroy from a hook returns early. The OnDisable calls all come before the first
    // OnDestroy.
    MarkSubtreeGone();
    Scene::FreeAfterFrame(LeaveParent());

    for (Component* component : doomed)
        component->UpdateRunning();
    for (Component* component : doomed) {
        if (component->isCreated)
            Guarded([component] { component->OnDestroy(); });
    }
}

void Node::DestroyChildren()
{
    // Each Destroy takes the last child out of the list. A hook may destroy this node too, hence
    // the check for life.
    while (IsAlive() && !children.empty())
        children.back()->Destroy();
}

void Node::SetParent(Node& newParent)
{
    if (!IsAlive() || !newParent.IsAlive() || newParent.IsWithin(*this))
        throw Error("Cannot move {} under {}", Path(), newParent.Path());

    const Affine world = ToWorld();
    const Vec2 oldSize = size;
    newParent.children.push_back(LeaveParent());
    parent = &newParent;

    const Affine above = newParent.ToWorld();
    const Vec2 origin = above.Unmap(world.origin);
    const Vec2 x = above.Unmap(world.origin + world.x) - origin;
    const Vec2 y = above.Unmap(world.origin + world.y) - origin;
    SetSize(oldSize).SetLocalPosition(origin).SetRotation(Degrees(std::atan2(x.y, x.x)));
    // Needs the axis that SetRotation has just set. The height is measured at right angles to it,
    // so a mirrored node gets a negative y scale, while any slant is lost.
    SetScale({glm::length(x), glm::dot(y, Vec2(-axis.y, axis.x))});
    NotifyParent();
    UpdateRunning();
}

std::unique_ptr<Node> Node::LeaveParent()
{
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    // Told while the parent is still known. The caller must keep the result, which is the sole
    // owner of this node.
    NotifyParent();
    parent = nullptr;
    return self;
}

int Node::SiblingIndex() const
{
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, int(siblings.size()) - 1);
    // With A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    NotifyParent();
}

void Node::BringToFront()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node* Node::FindChild(std::string_view childName) const
{
    for (const auto& child : children) {
        if (Node* found = child->name == childName ? child.get() : child->FindChild(childName))
            return found;
    }
    return nullptr;
}

Node& Node::SetActive(bool active)
{
    if (active == isActive)
        return *this;
    isActive = active;
    NotifyParent();
    UpdateRunning();
    return *this;
}

Component& Node::Attach(Component* component)
{
    components.emplace_back(component);
    component->node = this;
    if (!IsAlive())
        component->MarkGone();
    if (isAwake) {
        component->Create();
        component->UpdateRunning();
    }
    return *component;
}

void Node::Detach(Component& component)
{
    if (!component.IsAlive())
        return;

    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // FreeAfterFrame takes nodes, so a bare node carries the component there. The component still
    // points to this node, which OnDestroy can therefore reach.
    std::unique_ptr<Node> keeper(new Node(name, nullptr));
    keeper->components.push_back(std::move(*place));
    components.erase(place);
    Scene::FreeAfterFrame(std::move(keeper));

    component.MarkGone();
    component.UpdateRunning();
    if (component.isCreated)
        Guarded([&component] { component.OnDestroy(); });
}

void Node::ThrowMissing(const char* typeName) const
{
    throw Error("{} has no component {}", Path(), typeName);
}

void Node::CollectComponents(std::vector<Component*>& out) const
{
    for (const auto& child : children)
        child->CollectComponents(out);
    for (const auto& component : components)
        out.push_back(component.get());
}

void Node::MarkSubtreeGone()
{
    MarkGone();
    for (const auto& component : components)
        component->MarkGone();
    for (const auto& child : children)
        child->MarkSubtreeGone();
}

void Node::MarkSubtreeAwake()
{
    isAwake = true;
    for (const auto& child : children)
        child->MarkSubtreeAwake();
}

void Node::UpdateRunning()
{
    if (!isAwake)
        return;
    // Collected first, since a hook may change the tree.
    std::vector<Component*> affected;
    CollectComponents(affected);
    for (Component* component : affected)
        component->UpdateRunning();
}

Node& Node::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin = min;
    anchorMax = max;
    UpdateSize();
    return *this;
}

Node& Node::Stretch(Insets insets)
{
    return SetAnchors({0, 0}, {1, 1}).SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Node& Node::SetPivot(Vec2 value)
{
    const bool hasMoved = value != pivot;
    pivot = value;
    UpdateSize(hasMoved);
    return *this;
}

Node& Node::SetSize(Vec2 value)
{
    // Only the part beyond the anchors is stored: 150 in a parent 200 wide with full anchors gives
    // -50, and the node grows to 250 when the parent grows to 300.
    return SetExtraSize(value - AnchorSpan());
}

Node& Node::SetExtraSize(Vec2 value)
{
    extraSize = value;
    UpdateSize();
    return *this;
}

Node& Node::SetOffsets(Vec2 min, Vec2 max)
{
    position = min + (max - min) * pivot;
    return SetExtraSize(max - min);
}

Node& Node::SetPosition(Vec2 value)
{
    position = value;
    return *this;
}

Node& Node::SetWorldPosition(Vec2 value)
{
    return SetLocalPosition(parent ? parent->WorldToLocal(value) : value);
}

Node& Node::SetScale(Vec2 value)
{
    scale = value;
    return *this;
}

Node& Node::SetRotation(float degrees)
{
    rotation = degrees;
    axis = {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    return *this;
}

void Node::UpdateSize(bool hasPivotMoved)
{
    const Vec2 newSize = AnchorSpan() + extraSize;
    // An unchanged size ends the descent here; a moved pivot leaves the size alone but still has
    // to reach OnResize.
    if (newSize == size && !hasPivotMoved)
        return;

    size = newSize;
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->UpdateSize();
    for (size_t i = 0; i < components.size(); ++i)
        Guarded([&] { components[i]->OnResize(); });
    NotifyParent();
}

Vec2 Node::AnchorSpan() const
{
    return parent ? parent->size * (anchorMax - anchorMin) : Vec2(0);
}

Vec2 Node::AnchorPoint() const
{
    // The point at the pivot's share of the anchor span, measured from the parent's pivot. Anchors
    // at 1 in a parent 100 wide with its pivot at 0.5 give 50.
    return parent ? parent->size * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) : Vec2(0);
}

Appearance Node::AppearanceUnder(const Appearance& parentAppearance) const
{
    Appearance appearance = parentAppearance;
    // Set before the components are asked, since ClipArea maps its rectangle with it.
    appearance.toWorld = parentAppearance.toWorld * ToParent();
    for (const auto& component : components) {
        if (component->isEnabled)
            component->Affect(appearance);
    }
    return appearance;
}

void Node::NotifyParent() const
{
    // The parent is tested in each round, as a hook may take this node out of the tree.
    for (size_t i = 0; parent && i < parent->components.size(); ++i)
        parent->components[i]->OnChildrenChanged();
}

} // namespace zelkor
