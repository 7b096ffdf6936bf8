#pragma once

#include "scheme/config/features/AchievementsData.h"
#include "ui/lists/SmallList.h"

namespace zelkor {

class Image;
class LangText;
class ProgressBar;

/// One achievement: the stars that it has earned, and the way to the next. It adds its stars to the open tab's sum.
class AchievementListItem : public Component, public IListItem<AchievementSettingsData> {
public:
    void SetData(const AchievementSettingsData& data) override;

    /// Keeps the template's sprite for an achievement that has no badge of its own.
    Image* badge = nullptr;
    ProgressBar* stars = nullptr;
    ProgressBar* progress = nullptr;
    LangText* description = nullptr;
    Node* completed = nullptr;
};

class AchievementList : public SmallList<AchievementListItem, AchievementSettingsData> {};

} // namespace zelkor
