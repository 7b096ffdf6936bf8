#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace zelkor {

/// A recipe for a subtree: a function that is handed a fresh node, builds under it and wires its components' fields.
/// Screens are registered under a resource path; a list row or an effect is simply a field of whoever makes copies.
class Template {
public:
    Template() = default;
    Template(std::string name, Node::Builder build) : name(std::move(name)), build(std::move(build)) {}

    /// The template registered under the path, or null.
    static const Template* Find(std::string_view path);

    explicit operator bool() const { return bool(build); }

    /// A new last child of `parent`, named after the template. An empty template is an error.
    Node& Instantiate(Node& parent) const;

    /// The same, giving the component that the template put on the new node.
    template <class T>
    T& Instantiate(Node& parent) const
    {
        return Instantiate(parent).Get<T>();
    }

    /// Builds on a node that is itself being built: for a template that wraps or extends another.
    void BuildInto(Node& node) const { build(node); }

private:
    std::string name;
    Node::Builder build;
};

/// Declared beside a builder, it registers the template as the program starts:
///
///     const TemplateEntry entry{"UI/Menu/AlertPanel", BuildAlertPanel};
struct TemplateEntry {
    TemplateEntry(std::string_view path, Node::Builder build);
};

} // namespace zelkor
