#pragma once

#include "core/values/OrderedMap.h"
#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class BundleItemList;

/// Hands over what was collected in a bonus level, twice over for an advertisement. It is granted when the player
/// moves on, and sooner if the game is paused or the window is taken away; a doubling then adds only the other half.
class BonusLevelEndedPanel : public PanelBehaviour {
public:
    static void Show(TextMap<int> collected);

    TapHandler* takeBtn = nullptr;
    TapHandler* doubleBtn = nullptr;
    BundleItemList* items = nullptr;

private:
    void OnShow(const PanelData& data) override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    void TakeChoice();
    void WhenTake();
    void WhenDouble();
    void DoubleBonus();
    void Continue();
    void Grant();

    TextMap<int> collected;
    /// As much of it as the profile has not been given yet.
    TextMap<int> owed;
    bool isBonusDoubled = false;
};

} // namespace zelkor
