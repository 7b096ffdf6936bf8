/*
 * Keeps a mesh in the opaque colour and applies alpha, grey and blending only as it goes to the
 * draw list. GetMesh rebuilds it when it is dirty, running BuildMesh and then the node's enabled
 * modifiers in turn. At zero alpha, Draw skips the rebuild as well as the drawing.
 */
#include "engine/graphics/Graphic.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Node.h"

namespace zelkor {

Graphic& Graphic::SetColor(Color value)
{
    // With alpha stored first, Change sees a difference only in red, green or blue, so a fade does
    // not mark the mesh dirty.
    color.a = value.a;
    Change(color, value);
    return *this;
}

Graphic& Graphic::SetCornerRadius(float radius)
{
    Change(cornerRadius, radius);
    return *this;
}

const Mesh& Graphic::GetMesh()
{
    if (!std::exchange(isDirty, false))
        return cachedMesh;

    cachedMesh.Clear();
    BuildMesh(cachedMesh, color.WithAlpha(1));
    for (const auto& component : GetNode().Components()) {
        auto* modifier = dynamic_cast<MeshModifier*>(component.get());
        if (modifier && modifier->IsEnabled())
            modifier->ModifyMesh(cachedMesh);
    }
    return cachedMesh;
}

void Graphic::Draw(DrawList& list, const Appearance& appearance)
{
    if (color.a > 0)
        DrawMesh(list, appearance, GetMesh());
}

void Graphic::DrawMesh(DrawList& list, const Appearance& appearance, const Mesh& mesh) const
{
    Appearance own = appearance;
    own.alpha *= color.a;
    own.grey = std::max(own.grey, grey);
    list.Add(mesh, own, isAdditive);
}

void Graphic::RoundCorners(Mesh& mesh, const Rect& area, float stroke) const
{
    const Vec2 half = area.Size() * 0.5f;
    // A radius of 50 on an area of 100 by 40 becomes 20. Vertices added after this call get no
    // place in the shape.
    mesh.shape = {half, std::min({cornerRadius, half.x, half.y}), stroke};
    for (Vertex& vertex : mesh.vertices)
        vertex.fromCenter = vertex.position - area.Center();
}

void MeshModifier::MarkGraphicDirty() const
{
    if (auto* graphic = GetNode().Find<Graphic>())
        graphic->MarkDirty();
}

} // namespace zelkor
