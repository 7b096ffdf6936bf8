#pragma once

#include <concepts>
#include <string>

#include "engine/graphics/Graphic.h"
#include "engine/scene/Node.h"
#include "ui/components/TapHandler.h"
#include "ui/components/TapScaler.h"

namespace zelkor::skin {

template <class T>
struct Piece;

/// What a maker of the kit returns: a node and its main component, to be placed in a chain of calls and then stored in
/// a field (as `T*` or `Node*`) or built upon (as `Node&`). It owns nothing, and is not kept beyond the template.
///
/// Every place is that of the piece's centre, unless it was given another pivot.
template <class Self, class T>
class Placeable {
public:
    Placeable() = default;
    Placeable(Node& node, T& component) : node(&node), component(&component) {}

    /// From the parent's centre, y up.
    Self At(float x, float y) const { return Anchored({0.5f, 0.5f}, {x, y}); }
    /// Inwards from an edge of the parent; then along that edge, from its middle.
    Self AtTop(float down, float x = 0) const { return Anchored({0.5f, 1}, {x, -down}); }
    Self AtBottom(float up, float x = 0) const { return Anchored({0.5f, 0}, {x, up}); }
    Self AtLeft(float in, float y = 0) const { return Anchored({0, 0.5f}, {in, y}); }
    Self AtRight(float in, float y = 0) const { return Anchored({1, 0.5f}, {-in, y}); }
    /// Inwards from a corner of the parent.
    Self AtTopLeft(float in, float down) const { return Anchored({0, 1}, {in, -down}); }
    Self AtTopRight(float in, float down) const { return Anchored({1, 1}, {-in, -down}); }
    Self AtBottomLeft(float in, float up) const { return Anchored({0, 0}, {in, up}); }
    Self AtBottomRight(float in, float up) const { return Anchored({1, 0}, {-in, up}); }

    /// Fills the parent, less the insets.
    Self Stretch(Insets insets = {}) const { return After(node->Stretch(insets)); }
    Self Stretch(float inset) const { return Stretch(Insets::All(inset)); }
    /// A band along an edge of the parent, as wide as that.
    Self AcrossTop(float height) const { return After(node->SetAnchors({0, 1}, {1, 1}).SetOffsets({0, -height}, {})); }
    Self AcrossBottom(float height) const { return After(node->SetAnchors({}, {1, 0}).SetOffsets({}, {0, height})); }

    Self Sized(float width, float height) const { return After(node->SetSize({width, height})); }
    Self Sized(float side) const { return Sized(side, side); }
    Self Pivoted(float x, float y) const { return After(node->SetPivot({x, y})); }
    Self Scaled(float scale) const { return After(node->SetScale(scale)); }
    /// Anticlockwise.
    Self Rotated(float degrees) const { return After(node->SetRotation(degrees)); }
    Self Hidden() const { return After(node->SetActive(false)); }
    /// A control is named after the field that holds it: that is how the tests find it.
    Self Named(std::string name) const
    {
        node->SetName(std::move(name));
        return After(*node);
    }

    Self Tinted(Color color) const requires std::derived_from<T, Graphic> { return After(component->SetColor(color)); }
    Self Faded(float alpha) const requires std::derived_from<T, Graphic> { return After(component->SetAlpha(alpha)); }

    /// Adds a component to the node, and goes on with that as the main one.
    template <class Added, class... Args>
    Piece<Added> With(Args&&... args) const
    {
        return {*node, node->Add<Added>(std::forward<Args>(args)...)};
    }

    /// Makes any piece a button, which shrinks a little under the finger.
    template <std::derived_from<TapHandler> Tap = TapHandler>
    Piece<Tap> Tappable() const
    {
        auto& scaler = node->Add<TapScaler>();
        scaler.normalScale = node->Scale().x;
        scaler.downScale = scaler.normalScale * 0.95f;
        return With<Tap>();
    }

    Node& GetNode() const { return *node; }
    T* operator->() const { return component; }
    T& operator*() const { return *component; }
    operator T*() const requires(!std::same_as<T, Node>) { return component; }
    operator Node*() const { return node; }
    operator Node&() const { return *node; }

private:
    Self Anchored(Vec2 anchor, Vec2 position) const { return After(node->SetAnchor(anchor).SetPosition(position)); }
    /// Goes on with the chain, once its argument has been changed.
    Self After(const Object&) const { return static_cast<const Self&>(*this); }

    Node* node = nullptr;
    T* component = nullptr;
};

template <class T>
struct Piece : Placeable<Piece<T>, T> {
    using Placeable<Piece<T>, T>::Placeable;
};

/// A node that is already there, such as a template's root, as a piece.
inline Piece<Node> Place(Node& node)
{
    return {node, node};
}

} // namespace zelkor::skin
