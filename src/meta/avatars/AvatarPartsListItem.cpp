/*
 * Shows an avatar's progress in a row and lets the player choose it once it is open. UpdateView
 * takes the count from the profile, while Add raises the shown count alone, so that a reward can
 * be played out step by step; both end in Render. The list below finds rows and sums up their
 * counts.
 */
#include "meta/avatars/AvatarPartsListItem.h"

#include <algorithm>

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/features/ProfileAvatars.h"
#include "engine/scene/Node.h"
#include "meta/avatars/CollectionAvatar.h"
#include "scheme/config/features/AvatarsData.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/ProgressBar.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

void AvatarPartsListItem::SetData(const std::string& id)
{
    avatarName = id;
    // The avatar gets its id first, because Render reads its `isDefault`.
    avatar->SetData(id);
    UpdateView();
}

void AvatarPartsListItem::Clear()
{
    avatar->Clear();
}

void AvatarPartsListItem::UpdateView()
{
    count = std::min(Profile::avatars.GetPartCount(avatarName), Cfg::avatars->partsToOpen);
    Render();
}

void AvatarPartsListItem::Render()
{
    const int needed = Cfg::avatars->partsToOpen;
    // A default avatar is open without any parts.
    const bool isOpened = count >= needed || avatar->isDefault;
    const bool isChosen = Profile::settings.data->avatar == avatarName;

    progressBar->SetKey("#avatars_progress").SetProgress(count, needed, false);
    progressBar->GetNode().SetActive(!isOpened);
    selected->SetActive(isOpened && isChosen);
    selectBtn->SetActive(isOpened && !isChosen);
    if (isOpened)
        avatar->SetState(AvatarState::Complete);
    else
        avatar->SetState(count > 0 ? AvatarState::Progressed : AvatarState::Unknown);
}

bool AvatarPartsListItem::Add(int parts)
{
    const int needed = Cfg::avatars->partsToOpen;
    const int before = std::exchange(count, std::min(count + parts, needed));
    Render();
    // True only for the step that crosses the threshold. With 3 needed, going from 2 by 2 parts
    // stops at 3 and gives true; a further part gives false.
    return before < needed && count >= needed;
}

void AvatarPartsListItem::OnCreate()
{
    // Every row listens, so the one chosen before loses its mark as well.
    Profile::settings.onAvatarChanged.Add(this, &AvatarPartsListItem::UpdateView);
    onTap.Add(this, &AvatarPartsListItem::WhenTap);
}

void AvatarPartsListItem::WhenTap()
{
    // The button is active only for an open avatar that is not yet chosen, so it serves as the
    // test for both.
    if (!selectBtn->IsActive())
        return;
    Application::snd().tapBtn.PlayEffect();
    Profile::settings.SetAvatar(avatarName);
}

AvatarPartsListItem* AvatarPartsList::Find(std::string_view avatar) const
{
    const auto found = std::ranges::find_if(items, [&](const auto& row) { return row->avatarName == avatar; });
    return found == items.end() ? nullptr : found->Get();
}

void AvatarPartsList::ShowTotalOn(ProgressBar& bar) const
{
    int parts = 0;
    for (const auto& row : items)
        parts += row->count;
    // Each count is capped at the need, so a surplus in one row can't make up for another. Four
    // rows that need 3 parts each give a total of 12.
    bar.SetKey("#avatars_progress").SetProgress(parts, int(items.size()) * Cfg::avatars->partsToOpen, false);
}

} // namespace zelkor
