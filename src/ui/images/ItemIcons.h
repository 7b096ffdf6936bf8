#pragma once

#include <string>
#include <string_view>

namespace zelkor {

class Image;

/// The pictures of what the player can own, by the item's name. Each is drawn in two sizes.
class ItemIcons {
public:
    enum class Size { Small, Big };

    static std::string Path(std::string_view item, Size size);
    /// At the picture's own size.
    static void Show(Image& image, std::string_view item, Size size);
};

} // namespace zelkor
