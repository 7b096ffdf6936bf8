#pragma once

#include "cheats/admin/Admin.h"

/// The categories of the debug console. The first eight are in CoreCheats.cpp. Of the others, those that do more than
/// add controls have a file of their own, and the rest are in FeatureCheats.cpp.
namespace zelkor {

struct DownloadTestLevelsResponse;
struct SpinTally;

/// `Category::AddCheats` adds the category's controls, at each opening of the console.
template <class Category>
struct CheatCategory {
    static void Init() { Admin::AddFactory(&Category::AddCheats); }
};

struct PuzzleCheats : CheatCategory<PuzzleCheats> {
    static void AddCheats();
};

struct AdventureCheats : CheatCategory<AdventureCheats> {
    static void AddCheats();
};

struct ClassicCheats : CheatCategory<ClassicCheats> {
    static void AddCheats();
};

struct AchievementCheats : CheatCategory<AchievementCheats> {
    static void AddCheats();
};

struct FlagCheats : CheatCategory<FlagCheats> {
    static void AddCheats();
};

struct AdsCheats : CheatCategory<AdsCheats> {
    static void AddCheats();
};

struct CommonCheats : CheatCategory<CommonCheats> {
    static void AddCheats();
};

struct ItemsCheats : CheatCategory<ItemsCheats> {
    static void AddCheats();
};

struct EventsCheats : CheatCategory<EventsCheats> {
    static void AddCheats();
};

struct ABTestsCheats : CheatCategory<ABTestsCheats> {
    static void AddCheats();
    /// Has the downloaded pack played as the levels from 101 on, until the program ends, and moves the player there.
    static void AddLevels(const DownloadTestLevelsResponse& response);
};

struct AvatarsCheats : CheatCategory<AvatarsCheats> {
    static void AddCheats();
};

struct WheelCheats : CheatCategory<WheelCheats> {
    static void AddCheats();
    /// Books one outcome of the simulated wheel.
    static void Add(SpinTally& spin, int slot, std::string_view give, int count);
};

struct PiggyCheats : CheatCategory<PiggyCheats> {
    static void AddCheats();
};

struct HapticsCheats : CheatCategory<HapticsCheats> {
    static void AddCheats();
};

struct StatCheats : CheatCategory<StatCheats> {
    static void AddCheats();
};

struct StarfallCheats : CheatCategory<StarfallCheats> {
    static void AddCheats();
};

struct ExperimentalCheats : CheatCategory<ExperimentalCheats> {
    static void AddCheats();
};

} // namespace zelkor
