/*
 * Turns an item's name and a size into a sprite path, and shows that sprite on an image at its
 * native size.
 */
#include "ui/images/ItemIcons.h"

#include "core/utils/AssetsUtils.h"
#include "engine/graphics/Image.h"

namespace zelkor {

std::string ItemIcons::Path(std::string_view item, Size size)
{
    return fmt::format("UI/Storage/{}/{}", size == Size::Big ? "BigIcons" : "Icons", item);
}

void ItemIcons::Show(Image& image, std::string_view item, Size size)
{
    image.SetSprite(AssetsUtils::GetAsset<Sprite>(Path(item, size))).SetNativeSize();
}

} // namespace zelkor
