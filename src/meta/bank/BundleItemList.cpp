#include "meta/bank/BundleItemList.h"

#include "core/utils/AssetsUtils.h"
#include "core/utils/StringUtils.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"

namespace zelkor {

void BundleListItem::SetData(const BundleEntry& entry)
{
    const auto& [item, count] = entry;
    label->SetText(StringUtils::ToDelimiterString(count));

    const char* folder = bigIcons ? "UI/Storage/BigIcons/" : "UI/Storage/Icons/";
    icon->SetSprite(AssetsUtils::GetAsset<Sprite>(folder + item)).SetNativeSize();
    icon->GetNode().SetScale(scale);
}

} // namespace zelkor
