#pragma once

#include <span>
#include <vector>

#include "engine/graphics/DrawBatch.h"
#include "engine/scene/Appearance.h"

namespace zelkor {

class Node;

/// All that a frame shows, back to front, in as few batches as that order allows. Keep one and build it every frame:
/// it reuses its memory.
class DrawList {
public:
    /// Walks the scene, leaving out whatever is inactive, transparent or out of sight.
    void Build();

    /// For a component's Draw. The mesh must stay as it is until Build returns.
    void Add(const Mesh& mesh, const Appearance& appearance, bool isAdditive = false);
    /// Promises that what is added next paints all of `area` opaquely. If that fills the window, whatever lies behind
    /// is left out.
    void Cover(const Rect& area, const Appearance& appearance);

    /// The part of the world that the window shows.
    const Rect& View() const { return view; }
    std::span<const DrawVertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }
    /// One draw call each.
    std::span<const DrawBatch> Batches() const { return batches; }

private:
    struct Item {
        const Mesh* mesh;
        Appearance appearance;
        bool isAdditive;
        Shading shading;
        float area;
    };

    void Visit(const Node& node, const Appearance& parentAppearance);
    /// What shading the last batch's pixels would need in vain if the item joined it. Infinite if it cannot.
    float WasteIfJoined(const Item& item) const;
    /// Returns the slot of the item's texture.
    int JoinBatch(const Item& item);
    void Append(const Item& item, int slot);

    Rect view;
    /// Lower sort orders lie behind a cover.
    int lowestSeenOrder = 0;
    std::vector<Item> items;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawBatch> batches;
    float lastBatchArea = 0;
    /// What its items would cost if each had a call of its own.
    float lastBatchLeastCost = 0;
};

} // namespace zelkor
