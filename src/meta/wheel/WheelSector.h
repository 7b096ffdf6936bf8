#pragma once

#include "core/values/Nullable.h"
#include "scheme/config/features/WheelData.h"
#include "ui/lists/SmallList.h"

namespace zelkor {

class Image;
class Label;

struct WheelSectorInfo {
    /// The slot as the configuration and the profile have it now.
    static WheelSectorInfo OfSlot(int index);

    int GetCount() const { return data->GetCount(level); }

    /// Null past the last slot.
    Nullable<WheelSlotData> data;
    int index = 0;
    int level = 0;
};

/// One slice of the wheel, which shows its prize. The first points up, and the others follow it anticlockwise.
class WheelSector : public Component, public IListItem<WheelSectorInfo> {
public:
    /// The degrees that each sector spans.
    static float GetAngle();

    void SetData(const WheelSectorInfo& record) override;
    const WheelSectorInfo& GetInfo() const { return info; }

    /// Catches up with the level in the profile, with a flash.
    void LevelUp();

    Image* bg = nullptr;
    Node* item = nullptr;
    Node* extra = nullptr;
    Image* icon = nullptr;
    Label* count = nullptr;
    /// An EffectController.
    Template levelUpEffect;

private:
    WheelSectorInfo info;
};

class WheelSectorsList : public SmallList<WheelSector, WheelSectorInfo> {};

} // namespace zelkor
