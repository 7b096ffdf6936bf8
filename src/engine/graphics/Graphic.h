#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/scene/Component.h"

namespace zelkor {

/// Something that is seen in its node's rectangle. It keeps its mesh until something that shapes it changes; moving,
/// scaling, fading and greying cost no rebuild.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    Graphic& SetColor(Color value);
    float Alpha() const { return color.a; }
    Graphic& SetAlpha(float alpha) { return SetColor(color.WithAlpha(alpha)); }

    float CornerRadius() const { return cornerRadius; }
    /// At most half the shorter side counts, so a large radius gives a pill or a circle.
    Graphic& SetCornerRadius(float radius);

    /// The mesh as it is drawn, modifiers applied.
    const Mesh& GetMesh();
    void MarkDirty() { isDirty = true; }

    void Draw(DrawList& list, const Appearance& appearance) override;

    /// How far its colours are greyed out, from 0 to 1.
    float grey = 0;
    /// Adds its light to what lies behind, as a glow does.
    bool isAdditive = false;

protected:
    /// Fills an empty mesh. `tint` is the colour made opaque: its alpha fades the whole mesh when that is drawn.
    virtual void BuildMesh(Mesh& mesh, Color tint) = 0;

    /// With this graphic's alpha, grey and blending.
    void DrawMesh(DrawList& list, const Appearance& appearance, const Mesh& mesh) const;

    /// Cuts what has been built so far to `area` with this graphic's corners.
    void RoundCorners(Mesh& mesh, const Rect& area, float stroke = 0) const;

    /// Stores a value that shapes the mesh.
    template <class T>
    void Change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        MarkDirty();
    }

    void OnResize() override { MarkDirty(); }

private:
    Color color;
    float cornerRadius = 0;
    Mesh cachedMesh;
    bool isDirty = true;
};

/// Reworks the mesh of the graphic on its node each time that is rebuilt. Modifiers run in the order they were added.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    /// To be called when a setting changes.
    void MarkGraphicDirty() const;

    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
};

} // namespace zelkor
