#pragma once

#include "app/profile/ProfileModule.h"
#include "scheme/profile/AchievementsProgressData.h"

namespace zelkor {

/// One counter per achievement.
class AchievementsProgress : public ProfileModule<AchievementsProgressData> {
public:
    std::string GetModuleName() const override { return "achievements"; }

    /// Announces a star on the Stats bus when the counter lands exactly on one of the achievement's steps.
    void AddProgress(std::string_view name, int value);
    /// Null before the first count.
    Nullable<AchievementProgressData> GetProgress(std::string_view name) const;

    static constexpr char CompleteLevels[] = "completeLevels";
    static constexpr char CollectCrystals[] = "collectCrystals";
    static constexpr char RecordBeatCount[] = "recordBeatCount";
    static constexpr char Break3Lines[] = "break3Lines";
    static constexpr char Break4Lines[] = "break4Lines";
    static constexpr char Break5AndLines[] = "break5AndLines";
    static constexpr char UseLightning[] = "useLightning";
    static constexpr char UseRotator[] = "useRotator";
    static constexpr char UseWarehouse[] = "useWarehouse";
};

} // namespace zelkor
