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
    // Once more, as the console has always been given it: a factory that is registered already keeps its one place.
    FlagCheats::Init();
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
