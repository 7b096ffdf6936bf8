/*
 * Draws one slice of the wheel from a snapshot of its slot, which joins the configuration's data
 * with the level in the profile. The snapshot does not follow the profile, so LevelUp takes a new
 * one and must run after the profile has raised the slot.
 */
#include "meta/wheel/WheelSector.h"

#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/features/ProfileWheel.h"
#include "core/utils/ColorUtils.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "ui/images/ItemIcons.h"
#include "ui/motion/EffectController.h"

namespace zelkor {

WheelSectorInfo WheelSectorInfo::OfSlot(int index)
{
    WheelSectorInfo info{.data = {}, .index = index, .level = Profile::wheel.GetSlotLevel(index)};
    if (index < std::ssize(*Cfg::wheel->slots))
        info.data = Cfg::wheel->slots->at(index);
    return info;
}

float WheelSector::GetAngle()
{
    // Eight slots give 45 degrees, so slot 2 is turned by 90. There must be at least one slot.
    return 360 / float(Cfg::wheel->slots->size());
}

void WheelSector::SetData(const WheelSectorInfo& record)
{
    info = record;
    GetNode().SetRotation(float(info.index) * GetAngle());
    // Both are set on each call, so a slice given another record does not keep its old look.
    item->SetActive(info.data && info.data->IsItem());
    extra->SetActive(info.data && !info.data->IsItem());
    if (!info.data)
        return;

    bg->SetColor(ColorUtils::NumberToRGB(info.data->color));
    if (!info.data->IsItem())
        return;

    count->SetText(std::to_string(info.GetCount()));
    ItemIcons::Show(*icon, *info.data->give, ItemIcons::Size::Small);
}

void WheelSector::LevelUp()
{
    SetData(WheelSectorInfo::OfSlot(info.index));
    auto& effect = levelUpEffect.Instantiate<EffectController>(GetNode());
    effect.GetNode().SetWorldPosition(icon->GetNode().WorldPosition());
    effect.PlayEffect();
}

} // namespace zelkor
