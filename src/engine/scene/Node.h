#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Appearance.h"
#include "engine/scene/Component.h"

namespace zelkor {

/// A rectangle in the scene, which owns its children and its components. Units are design units, y up; rotation is in
/// degrees, anticlockwise. A new node is a point at the centre of its parent.
///
/// The anchors mark a rectangle inside the parent, as shares of its size. The node is as large as that rectangle plus
/// its extra size, and its position is the offset of its pivot from the matching point of that rectangle. The node's
/// own space has its origin at the pivot.
class Node final : public Object {
public:
    using Builder = std::function<void(Node&)>;

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, for messages.
    std::string Path() const;

    Node& AddChild(std::string childName = {});
    /// Builds the child first and runs its components' hooks after. If the builder throws, no child is left.
    Node& AddChild(std::string childName, const Builder& build);

    /// Ends the whole subtree now; its memory goes at the end of the frame. Destroying twice does no harm.
    void Destroy();
    void DestroyChildren();

    /// Null for the root and for a node that was destroyed.
    Node* Parent() const { return parent; }
    /// Moves to the end of another node's children, keeping its size and its place on the screen.
    void SetParent(Node& newParent);
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    int SiblingIndex() const;
    /// An index past either end counts as that end.
    void SetSiblingIndex(int index);
    void BringToFront();
    bool IsWithin(const Node& ancestor) const;
    /// The first node of that name below this one, depth first, or null.
    Node* FindChild(std::string_view childName) const;

    bool IsActive() const { return isActive; }
    bool IsActiveInScene() const { return isActive && (!parent || parent->IsActiveInScene()); }
    Node& SetActive(bool active);

    /// Outside a template the component's OnCreate runs before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
    }

    template <class T>
    T* Find() const
    {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// As Find, but a missing component is an error.
    template <class T>
    T& Get() const
    {
        T* found = Find<T>();
        if (!found)
            ThrowMissing(typeid(T).name());
        return *found;
    }

    template <class T>
    T& FindOrAdd()
    {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// Ends the component of that type, if there is one. Its memory goes at the end of the frame.
    template <class T>
    void Remove()
    {
        if (T* found = Find<T>())
            Detach(*found);
    }

    /// On this node or the first one below it that has one, active or not.
    template <class T>
    T* FindBelow() const
    {
        T* found = Find<T>();
        for (size_t i = 0; !found && i < children.size(); ++i)
            found = children[i]->FindBelow<T>();
        return found;
    }

    /// On this node or the nearest one above it that has one.
    template <class T>
    T* FindAbove() const
    {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindAbove<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    /// Fills the parent, less the insets, whatever size the parent takes.
    Node& Stretch(Insets insets = {});

    Vec2 Pivot() const { return pivot; }
    Node& SetPivot(Vec2 value);

    Vec2 Size() const { return size; }
    Node& SetSize(Vec2 value);
    Node& SetWidth(float width) { return SetSize({width, size.y}); }
    Node& SetHeight(float height) { return SetSize({size.x, height}); }
    Vec2 ExtraSize() const { return extraSize; }
    Node& SetExtraSize(Vec2 value);

    /// The lower left and upper right corners, measured from those of the anchors' rectangle.
    Vec2 OffsetMin() const { return position - extraSize * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + extraSize; }
    Node& SetOffsets(Vec2 min, Vec2 max);

    /// From the anchors.
    Vec2 Position() const { return position; }
    Node& SetPosition(Vec2 value);
    /// In the parent's own space.
    Vec2 LocalPosition() const { return AnchorPoint() + position; }
    Node& SetLocalPosition(Vec2 value) { return SetPosition(value - AnchorPoint()); }
    /// In the world, whose origin is the centre of the window.
    Vec2 WorldPosition() const { return ToWorld().origin; }
    Node& SetWorldPosition(Vec2 value);

    Vec2 Scale() const { return scale; }
    Node& SetScale(Vec2 value);
    Node& SetScale(float value) { return SetScale({value, value}); }
    float Rotation() const { return rotation; }
    Node& SetRotation(float degrees);

    /// In the node's own space.
    Rect LocalRect() const { return {-size * pivot, size - size * pivot}; }
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
    Affine ToParent() const { return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, LocalPosition()}; }
    Affine ToWorld() const { return parent ? parent->ToWorld() * ToParent() : ToParent(); }
    Vec2 LocalToWorld(Vec2 point) const { return ToWorld() * point; }
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Unmap(point); }

    /// How this node appears, given how its parent does.
    Appearance AppearanceUnder(const Appearance& parentAppearance) const;

    /// Tells the parent's components, a layout among them, that a child has changed.
    void NotifyParent() const;

private:
    friend class Component;
    friend class Scene;

    Node(std::string name, Node* parent);

    Component& Attach(Component* component);
    void Detach(Component& component);
    [[noreturn]] void ThrowMissing(const char* typeName) const;
    std::unique_ptr<Node> LeaveParent();
    void CollectComponents(std::vector<Component*>& out) const;
    void MarkSubtreeGone();
    void MarkSubtreeAwake();
    void UpdateRunning();
    void UpdateSize(bool hasPivotMoved = false);
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;

    std::string name;
    Node* parent;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 extraSize{0, 0};
    Vec2 size{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 axis{1, 0};
    bool isActive = true;
    /// False while a template is still building this node.
    bool isAwake = true;
};

} // namespace zelkor
