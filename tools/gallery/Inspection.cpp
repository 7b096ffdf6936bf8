/*
 * Collects the faults of a page from the host's errors and log, from the ids the language could
 * not find, and from a walk over the labels of the scene. They go into a set, so a fault repeated
 * word for word counts once. An empty set means that none of these checks found anything.
 */
#include "gallery/Inspection.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "support/TestHost.h"
#include "ui/lang/Lang.h"

namespace zelkor {
namespace {

void InspectLabels(const Node& node, std::set<std::string>& faults)
{
    // Returning here leaves out the whole subtree, as the children of an inactive node are not
    // visited either.
    if (!node.IsActive())
        return;

    const auto* label = node.Find<Label>();
    if (label && label->Overflows())
        faults.insert(fmt::format("\"{}\" overflows {}", label->Text(), node.Path()));
    if (label && label->LacksGlyph())
        faults.insert(fmt::format("\"{}\" lacks a glyph in {}", label->Text(), node.Path()));
    for (const auto& child : node.Children())
        InspectLabels(*child, faults);
}

} // namespace

std::set<std::string> FindFaults(TestHost& host)
{
    const auto errors = host.TakeErrors();
    std::set<std::string> faults(errors.begin(), errors.end());
    // The warning stays even where the game catches the error that follows it.
    for (const LogEntry& entry : host.log) {
        if (entry.type == LogType::Warning && entry.text.starts_with("Resource "))
            faults.insert(entry.text);
    }
    for (const std::string& id : Lang::MissingIds())
        faults.insert(fmt::format("The language \"{}\" has no text {}", Lang::GetCode(), id));
    InspectLabels(Scene::Root(), faults);
    return faults;
}

} // namespace zelkor
