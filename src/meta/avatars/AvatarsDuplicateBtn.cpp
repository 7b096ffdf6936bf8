/*
 * Shows how far the duplicates go towards a chest.
 */
#include "meta/avatars/AvatarsDuplicateBtn.h"

#include "app/Cfg.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "meta/avatars/AvatarsManager.h"
#include "scheme/config/features/AvatarsData.h"

namespace zelkor {

void AvatarsDuplicateBtn::UpdateView()
{
    const int duplicates = AvatarsManager::GetDuplicatesCount();
    const int price = Cfg::avatars->duplicatesToOpen;
    // The casts keep the fraction: 3 of 10 fills 0.3 of the bar, where integer division would give
    // 0.
    bar->SetFillAmount(float(duplicates) / float(price));
    plus->SetActive(duplicates >= price);
}

} // namespace zelkor
