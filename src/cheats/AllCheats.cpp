#include "cheats/AllCheats.h"

#include "cheats/categories/Categories.h"

namespace zelkor {

void AllCheats::AddCheats()
{
    PuzzleCheats::Init();
    AdventureCheats::Init();
    ClassicCheats::Init();
    AchievementCheats::Init();
    FlagCheats::Init();
    AdsCheats::Init();
    CommonCheats::Init();
    ItemsCheats::Init();
    EventsCheats::Init();
    ABTestsCheats::Init();
    AvatarsCheats::Init();
    WheelCheats::Init();
    PiggyCheats::Init();
    HapticsCheats::Init();
    StatCheats::Init();
    StarfallCheats::Init();
    ExperimentalCheats::Init();
}

} // namespace zelkor
