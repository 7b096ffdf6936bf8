#pragma once

#include "engine/graphics/Graphic.h"

namespace zelkor {

/// Lays faint copies under the graphic on its node, each further off and larger, which blend into a soft shadow.
class SoftShadow : public MeshModifier {
public:
    Color EffectColor() const { return shadowColor; }
    SoftShadow& SetEffectColor(Color value) { return Change(shadowColor, value); }

    /// The offset that the copies run towards.
    Vec2 EffectDistance() const { return shadowDistance; }
    SoftShadow& SetEffectDistance(Vec2 value) { return Change(shadowDistance, value); }

    int Iterations() const { return iterations; }
    SoftShadow& SetIterations(int value) { return Change(iterations, value); }

    /// The growth that the copies run towards, in percent.
    Vec2 ShadowSpread() const { return shadowSpread; }
    SoftShadow& SetShadowSpread(Vec2 value) { return Change(shadowSpread, value); }

    void ModifyMesh(Mesh& mesh) override;
    /// Puts the copies before the triangles that it is given.
    void DropShadowEffect(std::vector<Vertex>& vertices) const;

private:
    template <class T>
    SoftShadow& Change(T& field, T value)
    {
        field = value;
        MarkGraphicDirty();
        return *this;
    }

    Color shadowColor{0, 0, 0, 0.5f};
    Vec2 shadowDistance{1, -1};
    int iterations = 5;
    Vec2 shadowSpread{1, 1};
};

} // namespace zelkor
