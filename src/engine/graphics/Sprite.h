#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace zelkor {

class Texture;

/// A baked drawing: its place on an atlas page and its size in design units. Sprites last the whole run, so a plain
/// pointer to one is safe. Finding one loads no pixels.
struct Sprite {
    /// By resource path, such as "UI/Storage/Icons/bucks". Null when the build holds no such sprite.
    static const Sprite* Find(std::string_view path);
    /// As Find, but a missing sprite is an error.
    static const Sprite& Get(std::string_view path);

    /// The UV of a point given in shares of the sprite, from its bottom left corner.
    Vec2 UvAt(Vec2 share) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * share; }

    std::string path;
    std::shared_ptr<Texture> texture;
    Vec2 uvBottomLeft{};
    Vec2 uvTopRight{};
    Vec2 size{};
    /// The borders that a nine-slice image does not stretch.
    Vec2 borderBottomLeft{};
    Vec2 borderTopRight{};
};

} // namespace zelkor
