/*
 * Keeps templates in one map by path, which TemplateEntry fills and Find reads; Instantiate passes
 * the builder on to AddChild.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/base/Error.h"

namespace zelkor {
namespace {

auto& Registry()
{
    // Created on first use, so entries constructed during static initialisation find it ready.
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}

} // namespace

const Template* Template::Find(std::string_view path)
{
    const auto found = Registry().find(path);
    return found == Registry().end() ? nullptr : &found->second;
}

Node& Template::Instantiate(Node& parent) const
{
    if (!build)
        throw Error("A template that is wanted under {} was never set", parent.Path());
    return parent.AddChild(name, build);
}

TemplateEntry::TemplateEntry(std::string_view path, Node::Builder build)
{
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string lastWord(path.substr(path.rfind('/') + 1));
    Registry()[std::string(path)] = {lastWord, std::move(build)};
}

} // namespace zelkor
