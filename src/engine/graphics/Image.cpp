/*
 * Lays out a sprite or a plain rectangle as a mesh. BuildMesh finds the area to show, adds one
 * rectangle or up to nine slices, cuts away what the fill amount hides and sets the rounded shape
 * last. The cuts work on loose triangles, so the mesh is unpacked for them and packed again.
 * Settings are stored through Change, which marks the mesh dirty only if the value differs.
 */
#include "engine/graphics/Image.h"

#include <array>
#include <cmath>

#include "engine/scene/Node.h"

namespace zelkor {
namespace {

/// Room outside a shape for its smoothed edge: a pixel of a small window.
constexpr float kEdgeRoom = 2;

/// The points on the side of a line that `inwards` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 inwards;

    // Above zero on the kept side. It is a true distance only while `inwards` has length 1.
    float Depth(const Vertex& vertex) const { return glm::dot(vertex.position - point, inwards); }
};

// Blends position and uv alone; the rest, such as colour and softness, is taken from `from`.
Vertex Between(Vertex from, const Vertex& to, float t)
{
    from.position = Lerp(from.position, to.position, t);
    from.uv = Lerp(from.uv, to.uv, t);
    return from;
}

std::vector<Vertex> Cut(const std::vector<Vertex>& triangles, const HalfPlane& keep)
{
    std::vector<Vertex> kept;
    for (size_t first = 0; first < triangles.size(); first += 3) {
        // Cutting one corner off a triangle leaves four points, the most that a single line can
        // give.
        std::array<Vertex, 4> polygon;
        size_t count = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vertex& from = triangles[first + corner];
            const Vertex& to = triangles[first + (corner + 1) % 3];
            const float fromDepth = keep.Depth(from);
            const float toDepth = keep.Depth(to);
            if (fromDepth > 0)
                polygon[count++] = from;
            // One depth is above zero and the other is not, so the divisor cannot be zero. Depths
            // of 3 and -1 cross at 3 / 4 of the way.
            if ((fromDepth > 0) != (toDepth > 0))
                polygon[count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
        }
        for (size_t corner = 2; corner < count; ++corner)
            kept.insert(kept.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
    }
    return kept;
}

/// `side` is 1 for clockwise and -1 for anticlockwise. A sector past half a turn is not convex, so it is cut as two.
std::vector<Vertex> CutSector(const std::vector<Vertex>& triangles, Vec2 center, float side, float amount)
{
    const float angle = amount * 2 * kPi;
    // The hand points to (side * sin, cos), and this is at right angles to it, towards what it has
    // swept. A quarter clockwise gives (0, 1), which together with the right half leaves the top
    // right quarter.
    const HalfPlane beforeHand{center, {-side * std::cos(angle), std::sin(angle)}};
    std::vector<Vertex> firstHalf = Cut(triangles, {center, {side, 0}});
    if (amount <= 0.5f)
        return Cut(firstHalf, beforeHand);

    // At three quarters clockwise the right half stays whole, and the left half keeps only what
    // lies below the centre.
    std::vector<Vertex> sector = Cut(Cut(triangles, {center, {-side, 0}}), beforeHand);
    sector.insert(sector.end(), firstHalf.begin(), firstHalf.end());
    return sector;
}

std::vector<Vertex> CutFill(const std::vector<Vertex>& triangles, const Rect& area, Fill fill, float amount)
{
    const Vec2 filled = area.Size() * amount;
    switch (fill) {
    case Fill::FromLeft: return Cut(triangles, {area.min + filled, {-1, 0}});
    case Fill::FromRight: return Cut(triangles, {area.max - filled, {1, 0}});
    case Fill::FromBottom: return Cut(triangles, {area.min + filled, {0, -1}});
    case Fill::FromTop: return Cut(triangles, {area.max - filled, {0, 1}});
    default: return CutSector(triangles, area.Center(), fill == Fill::Clockwise ? 1 : -1, amount);
    }
}

} // namespace

Image& Image::SetSprite(const Sprite* value)
{
    // Compares and keeps the pointer alone, so the sprite must outlive its use here.
    Change(sprite, value);
    return *this;
}

Image& Image::SetNativeSize()
{
    if (sprite)
        GetNode().SetSize(sprite->size);
    return *this;
}

Image& Image::SetKeepAspect(bool value)
{
    Change(keepsAspect, value);
    return *this;
}

Image& Image::SetBorderScale(float value)
{
    Change(borderScale, value);
    return *this;
}

Image& Image::SetFill(Fill value)
{
    Change(fill, value);
    return *this;
}

Image& Image::SetFillAmount(float value)
{
    Change(fillAmount, Clamp01(value));
    return *this;
}

Image& Image::SetStroke(float width)
{
    Change(stroke, width);
    return *this;
}

Image& Image::SetSoftness(float width)
{
    Change(softness, width);
    return *this;
}

void Image::BuildMesh(Mesh& mesh, Color tint)
{
    Rect area = ShownArea();
    if (fill == Fill::Grow)
        area.max.x = Lerp(area.min.x, area.max.x, fillAmount);
    if (area.IsEmpty() || fillAmount <= 0)
        return;

    const bool isShaped = CornerRadius() > 0 || stroke > 0 || softness > 0;
    if (sprite) {
        mesh.texture = sprite->texture;
        AddSlices(mesh, area, tint);
    } else {
        const float room = isShaped ? kEdgeRoom + softness : 0;
        mesh.AddRect({area.min - room, area.max + room}, {}, {}, {.color = tint, .softness = softness});
    }
    // Cutting comes before rounding because the points made by a cut have no blended `fromCenter`.
    // Rounding then measures from the whole area, so a partly filled image keeps the outline of
    // the full one. Grow has narrowed the area already, so its corners follow the narrower one.
    if (fillAmount < 1 && fill != Fill::Grow)
        mesh.SetTriangles(CutFill(mesh.Triangles(), area, fill, fillAmount));
    if (isShaped)
        RoundCorners(mesh, area, stroke);
}

Rect Image::ShownArea() const
{
    const Rect rect = GetNode().LocalRect();
    if (!sprite || !keepsAspect)
        return rect;
    // A sprite of 200 by 100 in a square of 100 fits at 0.5 and 1; the smaller wins, which shows
    // it at 100 by 50, centred.
    const Vec2 fit = rect.Size() / sprite->size;
    const Vec2 half = sprite->size * std::min(fit.x, fit.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::AddSlices(Mesh& mesh, const Rect& area, Color tint) const
{
    const Vec2 low = sprite->borderBottomLeft;
    const Vec2 high = sprite->borderTopRight;
    // Both axes shrink alike, so that round corners stay round.
    float scale = borderScale;
    for (const int axis : {0, 1}) {
        // Borders of 20 and 20 on a width of 30 give 0.75, so each takes 15 and the empty middle
        // is skipped below. An axis without borders sets no limit and would divide by zero.
        if (low[axis] + high[axis] > 0)
            scale = std::min(scale, area.Size()[axis] / (low[axis] + high[axis]));
    }

    const std::array places{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs{sprite->uvBottomLeft, sprite->UvAt(low / sprite->size),
                         sprite->UvAt(1.0f - high / sprite->size), sprite->uvTopRight};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}};
            if (!slice.IsEmpty())
                mesh.AddRect(slice, {uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}, {.color = tint});
        }
    }
}

} // namespace zelkor
