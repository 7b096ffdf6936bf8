/*
 * Mirrors the field's combo in a label and a bar, reading both numbers afresh from the level's
 * field at each update. It keeps no combo state of its own, so it has to be updated after the
 * field's numbers change.
 */
#include "level/floats/ComboCounter.h"

#include <fmt/core.h>

#include "app/profile/Profile.h"
#include "app/profile/features/TutorialProgress.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/field/LevelField.h"
#include "meta/tutorial/TutorialManager.h"

namespace zelkor {
namespace {

constexpr int kFirstTutorialStepWithCombos = 4;
/// The moves that a full bar stands for.
constexpr float kFullTurns = 3;
constexpr float kPunchScale = 1.2f;
constexpr float kChangeTime = 0.3f;

} // namespace

void ComboCounter::UpdateView(bool animate)
{
    if (TutorialManager::isTutorial && Profile::tutorial.data->step < kFirstTutorialStepWithCombos) {
        GetNode().SetActive(false);
        return;
    }

    const LevelPanel& level = *LevelPanel::instance;
    const int multiplier = level.field->comboMultiplier;
    // Two turns left fill two thirds. Without a combo the bar is empty whatever the turns say, and
    // the label reads x1.
    const float fill = multiplier != 0 ? float(level.field->comboTurns) / kFullTurns : 0;
    const Color color = level.theme->GetComboColor(multiplier);
    label->SetText(fmt::format("x{}", multiplier != 0 ? multiplier : 1)).SetColor(color);
    bar->SetColor(color);

    // Stopped on both paths, or a running tween would overwrite the amount set at once below.
    fillTween.Kill();
    if (!animate || LevelController::skipAnimations) {
        bar->SetFillAmount(fill);
        return;
    }
    scaleTween.Kill();
    scaleTween = Tween::Scale(GetNode().SetScale(kPunchScale), 1, kChangeTime);
    // Starts from the amount now shown, so an interrupted change goes on without a jump.
    fillTween =
        Tween::Value(this, bar->FillAmount(), fill, kChangeTime, [this](float share) { bar->SetFillAmount(share); });
}

} // namespace zelkor
