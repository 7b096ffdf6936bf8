/*
 * Turns an item's id and count into an icon and a delimited number, with bigIcons choosing the
 * icon size and scale applied on top.
 */
#include "meta/bank/BundleItemList.h"

#include "core/utils/StringUtils.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "ui/images/ItemIcons.h"

namespace zelkor {

void BundleListItem::SetData(const BundleEntry& entry)
{
    const auto& [item, count] = entry;
    label->SetText(StringUtils::ToDelimiterString(count));

    ItemIcons::Show(*icon, item, bigIcons ? ItemIcons::Size::Big : ItemIcons::Size::Small);
    icon->GetNode().SetScale(scale);
}

} // namespace zelkor
