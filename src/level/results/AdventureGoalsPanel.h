#pragma once

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class AlphaGroup;
class Image;
class LangText;
class LevelGoals;
class LifesOnLevelList;

/// Opens an adventure level: it names the goals, and fades while they fly to their places at the head of the level
/// screen. That screen closes it once the last has landed.
class AdventureGoalsPanel : public PanelBehaviour {
public:
    LangText* levelLabel = nullptr;
    /// Outside `group`, so that they stay in sight as they fly.
    LevelGoals* goals = nullptr;
    Image* divider = nullptr;
    AlphaGroup* group = nullptr;
    Node* tint = nullptr;
    Node* lifesOnLevelContainer = nullptr;
    LifesOnLevelList* lifesOnLevel = nullptr;

private:
    void OnShow(const PanelData& data) override;

    void FadeAway(float delay);
    void ShowLifes(int revivesAvailable);
};

} // namespace zelkor
