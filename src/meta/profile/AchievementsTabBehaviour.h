#pragma once

#include "meta/profile/AProfileTab.h"

namespace zelkor {

class AchievementList;
class BundleItemList;
class Label;
class LangText;

/// The profile's first tab: the player's records, lives and boosters, and every achievement.
class AchievementsTabBehaviour : public AProfileTab {
public:
    void Open() override;
    void Close() override;

    /// The tab that is open, if one is.
    static inline Handle<AchievementsTabBehaviour> instance;

    AchievementList* achievementsList = nullptr;
    Label* bestScoreLabel = nullptr;
    Label* puzzlesLabel = nullptr;
    LangText* achievementsLabel = nullptr;
    BundleItemList* items = nullptr;

    /// Summed by the rows as they are filled.
    int currentStars = 0;
    int totalStars = 0;

private:
    void WhenItemsChanged();
};

} // namespace zelkor
