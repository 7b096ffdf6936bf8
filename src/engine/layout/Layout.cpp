#include "engine/layout/Layout.h"

#include "engine/base/Error.h"
#include "engine/layout/LayoutElement.h"
#include "engine/scene/Node.h"

namespace zelkor {
namespace {

/// Layouts that keep undoing each other go on in the next frame rather than hold this one up.
constexpr int kMostRounds = 16;

std::vector<Handle<Layout>> outOfDate;

} // namespace

void Layout::ApplyAll()
{
    for (int round = 0; round < kMostRounds && !outOfDate.empty(); ++round) {
        for (const Handle<Layout>& layout : std::exchange(outOfDate, {})) {
            if (!layout)
                continue;
            layout->isQueued = false;
            if (layout->IsEnabled())
                Guarded([&] { layout->Apply(); });
        }
    }
}

void Layout::Invalidate()
{
    if (!std::exchange(isQueued, true))
        outOfDate.emplace_back(this);
}

void LayoutElement::PreferredSizeChanged(Node& node)
{
    for (const auto& component : node.Components()) {
        if (auto* layout = dynamic_cast<Layout*>(component.get()))
            layout->Invalidate();
    }
}

} // namespace zelkor
