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

/// What covers this share of the window is worth a call of its own, if that lets it use a cheaper shading.
constexpr float kLargeShare = 1.0f / 8;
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

Shading ShadingOf(const Mesh& mesh, bool hasEffects)
{
    if (!mesh.texture)
        return Shading::Shapes;
    const bool isPlain = !hasEffects && !mesh.texture->IsGlyphPage() && mesh.shape.halfSize == Vec2(0);
    return isPlain ? Shading::Picture : Shading::Everything;
}

/// The slot that holds the texture or is free to.
int SlotFor(const DrawBatch& batch, const std::shared_ptr<Texture>& texture)
{
    if (!texture)
        return DrawBatch::kSlots;
    const bool isGlyphPage = texture->IsGlyphPage();
    const int end = isGlyphPage ? DrawBatch::kSlots : DrawBatch::kGlyphSlot;
    for (int slot = isGlyphPage ? DrawBatch::kGlyphSlot : 0; slot < end; ++slot) {
        if (!batch.textures[slot] || batch.textures[slot] == texture)
            return slot;
    }
    return kNoRoom;
}

Shading Combined(const DrawBatch& batch, Shading shading, int slot)
{
    const bool isSecondPicture = shading == Shading::Picture && slot > 0;
    return batch.shading == shading && !isSecondPicture ? shading : Shading::Everything;
}

std::array<int16_t, 4> PackClip(const std::optional<Rect>& clip)
{
    if (!clip)
        return {INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX};
    const auto pack = [](float value) {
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
    if (!std::ranges::is_sorted(items, {}, order))
        std::ranges::stable_sort(items, {}, order);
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

    const bool hasEffects = visible != onScreen || appearance.grey > 0 || isAdditive;
    items.push_back({&mesh, appearance, isAdditive, ShadingOf(mesh, hasEffects), Area(visible)});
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
        if (component->IsEnabled())
            Guarded([&] { component->Draw(*this, appearance); });
    }
    for (const auto& child : node.Children())
        Visit(*child, appearance);
}

bool DrawList::CanJoinLastBatch(const Item& item) const
{
    if (batches.empty())
        return false;
    const DrawBatch& batch = batches.back();
    const int slot = SlotFor(batch, item.mesh->texture);
    if (slot == kNoRoom)
        return false;

    const Shading combined = Combined(batch, item.shading, slot);
    const float large = Area(view) * kLargeShare;
    return (combined == item.shading || item.area < large) && (combined == batch.shading || lastBatchArea < large);
}

int DrawList::JoinBatch(const Item& item)
{
    if (!CanJoinLastBatch(item)) {
        batches.push_back({.shading = item.shading, .firstIndex = indices.size()});
        lastBatchArea = 0;
    }

    DrawBatch& batch = batches.back();
    const int slot = SlotFor(batch, item.mesh->texture);
    if (item.mesh->texture)
        batch.textures[slot] = item.mesh->texture;
    batch.shading = Combined(batch, item.shading, slot);
    batch.indexCount += item.mesh->indices.size();
    lastBatchArea += item.area;
    return slot;
}

void DrawList::Append(const Item& item, int slot)
{
    const Mesh& mesh = *item.mesh;
    const Appearance& appearance = item.appearance;
    const auto first = static_cast<uint32_t>(vertices.size());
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
