#include "meta/starfall/StarfallMenuBtn.h"

#include "app/profile/Profile.h"
#include "app/profile/features/ProfileStarfall.h"
#include "engine/scene/Node.h"
#include "meta/starfall/StarfallManager.h"
#include "meta/starfall/StarfallPanel.h"
#include "scheme/config/features/StarfallData.h"
#include "ui/UI.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void StarfallMenuBtn::StopAwaitingStars()
{
    awaitsStars = false;
    WhenStateChanged();
}

void StarfallMenuBtn::OnCreate()
{
    StarfallManager::onStateChanged.Add(this, &StarfallMenuBtn::WhenStateChanged);
    Profile::starfall.onStarsChanged.Add(this, &StarfallMenuBtn::WhenStateChanged);
    // The prizes that it counts are taken in the window.
    UI::starfallPanel.onClosed.Add(this, &StarfallMenuBtn::WhenStateChanged);
    EventMenuButton::OnCreate();
}

void StarfallMenuBtn::WhenStateChanged()
{
    const bool isShown = IsShown();
    GetNode().SetActive(isShown);
    if (!isShown)
        return;

    starsLabel->Set(LangKey("#avatars_progress")
                        .Add("current", Profile::starfall.data->receivedPrizes)
                        .Add("total", Profile::starfall.GetPrizePool().size()));
    ShowRunningUntil(StarfallManager::GetEndTime());
}

bool StarfallMenuBtn::IsShown() const
{
    if (StarfallManager::IsActivePhase())
        return true;
    // With nothing left to grant, the window of an event that is over would close as it opens.
    return !onlyActivePhase && StarfallManager::isOngoing && (awaitsStars || StarfallManager::CanTakePrize());
}

void StarfallMenuBtn::OpenEvent()
{
    StarfallPanel::Show();
}

} // namespace zelkor
