/*
 * Flattens the scene into one list of vertices, one of indices and the batches that draw them in
 * order. Build walks the active nodes and hands this list to their components; Add collects what
 * can be seen as items, and Cover discards what a full-window cover hides. The sorted items then
 * pass one by one through JoinBatch, which picks a batch and a texture slot, and Append, which
 * writes the geometry for that slot. Items point at their meshes without owning them, so a mesh
 * must stay in place until Build returns.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Error.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace zelkor {
namespace {

/// The first batch ends before it wastes what flat shading of this share of the window costs. The second may waste
/// twice that, and so on, which keeps the calls of a busy frame few.
constexpr float kMostWaste = 0.07f;
constexpr int kNoRoom = -1;
/// By how many units a cover that is meant to fill the window may miss its edge.
constexpr float kRounding = 0.01f;

float Area(const Rect& rect)
{
    return rect.Size().x * rect.Size().y;
}

Rect Bounds(const Mesh& mesh)
{
    Rect bounds{mesh.vertices.front().position, mesh.vertices.front().position};
    for (const Vertex& vertex : mesh.vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    return bounds;
}

/// Far less than the area of its bounds for scattered particles.
float PaintedArea(const Mesh& mesh, const Affine& toWorld)
{
    const auto cross = [](Vec2 a, Vec2 b) { return std::abs(a.x * b.y - a.y * b.x); };
    const auto corner = [&](size_t index) { return mesh.vertices[mesh.indices[index]].position; };
    float doubled = 0;
    // Each cross product is twice a triangle's area, and overlapping triangles count each time.
    // Two triangles that fill a 10 by 10 square give 200, halved to 100; a transform that doubles
    // both axes then makes it 400.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        doubled += cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
    const Vec2 origin = toWorld * Vec2(0);
    return doubled / 2 * cross(toWorld * Vec2(1, 0) - origin, toWorld * Vec2(0, 1) - origin);
}

/// Against flat shading, as measured on a software driver.
float CostOf(Shading shading, float area)
{
    // Indexed by Shading's value, so the order must match the enumerators.
    constexpr std::array kCosts = {1.0f, 2.3f, 4.3f, 3.9f, 6.6f, 11.6f};
    return kCosts[static_cast<size_t>(shading)] * area;
}

Shading ShadingOf(const Mesh& mesh, bool hasEffects)
{
    const bool isPlain = !hasEffects && mesh.shape.halfSize == Vec2(0);
    if (!mesh.texture)
        return isPlain ? Shading::Flat : Shading::Shapes;
    if (mesh.texture->IsGlyphPage())
        return Shading::Text;
    return isPlain ? Shading::Picture : Shading::OnePicture;
}

/// The slot that holds the texture or is free to.
int SlotFor(const DrawBatch& batch, const std::shared_ptr<Texture>& texture)
{
    if (!texture)
        return DrawBatch::kSlots;
    const bool isGlyphPage = texture->IsGlyphPage();
    const int end = isGlyphPage ? DrawBatch::kSlots : DrawBatch::kGlyphSlot;
    for (int slot = isGlyphPage ? DrawBatch::kGlyphSlot : 0; slot < end; ++slot) {
        // Slots fill from the lowest up, so an empty one means that the texture is in none of the
        // later ones.
        if (!batch.textures[slot] || batch.textures[slot] == texture)
            return slot;
    }
    return kNoRoom;
}

Shading Combined(const DrawBatch& batch, Shading shading, int slot)
{
    // The lighter shadings read no picture but the first, so the second or third picture slot
    // calls for the full shader.
    if (slot > 0 && slot < DrawBatch::kGlyphSlot)
        return Shading::Everything;
    return Covering(batch.shading, shading);
}

std::array<int16_t, 4> PackClip(const std::optional<Rect>& clip)
{
    if (!clip)
        return {INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX};
    const auto pack = [](float value) {
        // Clamped before the cast, since a rounded value outside the range of int16_t would not
        // survive it.
        return static_cast<int16_t>(std::lround(std::clamp<float>(value, INT16_MIN, INT16_MAX)));
    };
    return {pack(clip->min.x), pack(clip->min.y), pack(clip->max.x), pack(clip->max.y)};
}

} // namespace

void DrawList::Build()
{
    items.clear();
    vertices.clear();
    indices.clear();
    batches.clear();
    view = Scene::Root().WorldRect();
    lowestSeenOrder = std::numeric_limits<int>::min();

    Visit(Scene::Root(), {});
    const auto order = [](const Item& item) { return item.appearance.sortOrder; };
    // The sort has to be stable: items of equal order keep the order of the walk, in which later
    // ones paint over earlier ones.
    if (!std::ranges::is_sorted(items, {}, order))
        std::ranges::stable_sort(items, {}, order);
    // JoinBatch runs first, as an argument, so a new batch records the index count from before
    // Append adds this item's indices.
    for (const Item& item : items)
        Append(item, JoinBatch(item));
}

void DrawList::Add(const Mesh& mesh, const Appearance& appearance, bool isAdditive)
{
    if (mesh.indices.empty() || appearance.alpha <= 0 || appearance.sortOrder < lowestSeenOrder)
        return;
    const Rect onScreen = appearance.toWorld.Bounds(Bounds(mesh)).Intersection(view);
    const Rect visible = appearance.clip ? onScreen.Intersection(*appearance.clip) : onScreen;
    if (visible.IsEmpty())
        return;

    // Only a cut by the clip counts as an effect. What the window's edge cuts off needs no shader
    // work.
    const bool hasEffects = visible != onScreen || appearance.grey > 0;
    // Either figure may be too high: the rectangle includes gaps between triangles, and the
    // triangles include parts out of view. The smaller is the closer estimate.
    const float area = std::min(Area(visible), PaintedArea(mesh, appearance.toWorld));
    items.push_back({&mesh, appearance, isAdditive, ShadingOf(mesh, hasEffects), area});
}

void DrawList::Cover(const Rect& area, const Appearance& appearance)
{
    if (appearance.alpha < 1 || appearance.clip || appearance.sortOrder < lowestSeenOrder)
        return;
    // Only an upright area is as large as its bounds.
    const Vec2 bottomEdge = appearance.toWorld * Vec2(area.max.x, area.min.y) - appearance.toWorld * area.min;
    const Rect bounds = appearance.toWorld.Bounds(area);
    if (bottomEdge.y != 0 || Rect{bounds.min - kRounding, bounds.max + kRounding}.Intersection(view) != view)
        return;

    lowestSeenOrder = appearance.sortOrder;
    // Items already collected at the cover's own order go too, while Add still accepts that order
    // afterwards. After a cover at order 5, a later item at 4 is refused and one at 5 is kept. The
    // cover's own mesh must therefore be added after this call.
    std::erase_if(items, [this](const Item& item) { return item.appearance.sortOrder <= lowestSeenOrder; });
}

void DrawList::Visit(const Node& node, const Appearance& parentAppearance)
{
    if (!node.IsActive())
        return;
    const Appearance appearance = node.AppearanceUnder(parentAppearance);
    if (appearance.alpha <= 0)
        return;

    for (const auto& component : node.Components()) {
        // A Draw that throws loses only the rest of its own work; what it had already added stays,
        // and the walk goes on.
        if (component->IsEnabled())
            Guarded([&] { component->Draw(*this, appearance); });
    }
    for (const auto& child : node.Children())
        Visit(*child, appearance);
}

float DrawList::WasteIfJoined(const Item& item) const
{
    const int slot = batches.empty() ? kNoRoom : SlotFor(batches.back(), item.mesh->texture);
    if (slot == kNoRoom)
        return std::numeric_limits<float>::infinity();
    const Shading combined = Combined(batches.back(), item.shading, slot);
    // The whole batch at the combined shading, less what each item would cost at its own. A flat
    // batch of area 100 joined by text of area 10 costs 4.3 * 110 = 473, against 100 + 43 apart,
    // so 330 is wasted. In a window of area 10000 the first batch may waste 700, and the text
    // joins.
    return CostOf(combined, lastBatchArea + item.area) - lastBatchLeastCost - CostOf(item.shading, item.area);
}

int DrawList::JoinBatch(const Item& item)
{
    // With no batch yet the waste is infinite, so the first item opens one and back() below is
    // valid.
    if (WasteIfJoined(item) > Area(view) * kMostWaste * static_cast<float>(batches.size())) {
        batches.push_back({.shading = item.shading, .firstIndex = indices.size()});
        lastBatchArea = lastBatchLeastCost = 0;
    }

    DrawBatch& batch = batches.back();
    const int slot = SlotFor(batch, item.mesh->texture);
    if (item.mesh->texture)
        batch.textures[slot] = item.mesh->texture;
    batch.shading = Combined(batch, item.shading, slot);
    batch.indexCount += item.mesh->indices.size();
    lastBatchArea += item.area;
    lastBatchLeastCost += CostOf(item.shading, item.area);
    return slot;
}

void DrawList::Append(const Item& item, int slot)
{
    const Mesh& mesh = *item.mesh;
    const Appearance& appearance = item.appearance;
    const auto first = static_cast<uint32_t>(vertices.size());
    // A mesh counts from its own first vertex: its index 2 becomes 102 when 100 vertices come
    // before it.
    for (const uint32_t index : mesh.indices)
        indices.push_back(first + index);

    const bool isText = slot == DrawBatch::kGlyphSlot;
    DrawVertex drawn{.halfSize = mesh.shape.halfSize,
                     .radius = mesh.shape.radius,
                     .stroke = isText ? static_cast<float>(mesh.texture->Width()) / mesh.fieldRange : mesh.shape.stroke,
                     .clip = PackClip(appearance.clip),
                     .slot = static_cast<uint8_t>(slot),
                     .greying = static_cast<uint8_t>(Clamp01(appearance.grey) * UINT8_MAX),
                     .isAdditive = item.isAdditive};
    for (const Vertex& vertex : mesh.vertices) {
        drawn.position = appearance.toWorld * vertex.position;
        drawn.uv = vertex.uv;
        drawn.color = vertex.color.WithAlpha(Clamp01(vertex.color.a * appearance.alpha));
        drawn.fromCenter = vertex.fromCenter;
        drawn.edge = vertex.edge;
        drawn.softness = vertex.softness;
        vertices.push_back(drawn);
    }
}

} // namespace zelkor
