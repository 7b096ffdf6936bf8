/*
 * Keeps the piggy bank's tile in step with the profile. The tile hides unless it is offered,
 * opened by level and ready to be bought; otherwise it shows the price and the bucks held. A
 * purchase redraws it through OnBought.
 */
#include "meta/piggy/PiggyBundle.h"

#include "app/profile/Profile.h"
#include "app/profile/features/ProfilePiggy.h"
#include "core/utils/StringUtils.h"
#include "engine/text/Label.h"
#include "meta/piggy/PiggyPanel.h"

namespace zelkor {

void PiggyBundle::OnCreate()
{
    // Set ahead of the base OnCreate, so the pack's name is already in place when that runs.
    packName = PiggyPanel::PackId;
    BundleItem::OnCreate();
    Profile::piggy.OnBought.Add(this, &PiggyBundle::WhenPackBought);
}

void PiggyBundle::UpdateView()
{
    ProfilePiggy& piggy = Profile::piggy;
    // One that has not started would count every level since the first.
    if (piggy.IsOpenedByLevel())
        piggy.UpdateLevel();
    if (!IsOffered() || !piggy.IsOpenedByLevel() || !piggy.data->CanBuy()) {
        Hide();
        return;
    }

    ShowPrice();
    bucksLabel->SetText(StringUtils::ToDelimiterString(piggy.data->GetBucks()));
}

} // namespace zelkor
