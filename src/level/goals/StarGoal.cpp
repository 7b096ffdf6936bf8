/*
 * Counts the stars won in the level, with loading, storing and offline loss left to ExtraGoal. Add
 * books and redraws but asks for no level check, as stars have no part in the win.
 */
#include "level/goals/StarGoal.h"

#include "app/Application.h"
#include "core/utils/StringUtils.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "level/LevelPanel.h"
#include "level/field/LevelField.h"
#include "meta/starfall/StarfallManager.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"

namespace zelkor {

void StarGoal::Init()
{
    Start(StarfallManager::isOngoing, currentStars, LevelPanel::instance->field->GetStarsLeft());
}

void StarGoal::OnPointerClick(const PointerEvent&)
{
    Application::snd().tapBtn.PlayEffect();
    UI::starfallRulesPanel.Show();
}

void StarGoal::Add(int stars, bool removeFloating)
{
    Take(currentStars, stars, removeFloating);
    UpdateView(true);
}

void StarGoal::ShowCount()
{
    // Shows landed stars only, though the stored total has those in flight too: 4 landed and 2
    // flying show 4 and store 6.
    label->SetText(StringUtils::ToDelimiterString(currentStars));
}

void StarGoal::SetZoom(float scale)
{
    icon->GetNode().SetScale(scale);
    label->GetNode().SetScale(scale);
}

} // namespace zelkor
