/*
 * Shows a collection's main avatar as locked, selectable or selected. UpdateView works the look
 * out afresh from the profile when a collection is set and when the player's avatar changes. A tap
 * only stores the choice in the settings, and the redraw is left to the onAvatarChanged
 * subscription.
 */
#include "meta/avatars/album/MainAvatar.h"

#include "app/Application.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/features/ProfileAvatars.h"
#include "engine/scene/Node.h"
#include "meta/avatars/CollectionAvatar.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"

namespace zelkor {
namespace {

constexpr float kLockedHeight = 190;
/// With room for the select button.
constexpr float kCollectedHeight = 250;

} // namespace

void MainAvatar::SetData(const std::string& collection)
{
    collectionName = collection;
    avatar->SetData(avatarName());
    UpdateView();
}

std::string MainAvatar::avatarName() const
{
    return ProfileAvatars::MainAvatarOf(collectionName);
}

void MainAvatar::OnCreate()
{
    Profile::settings.onAvatarChanged.Add(this, &MainAvatar::UpdateView);
    onTap.Add(this, &MainAvatar::WhenSelect);
}

void MainAvatar::UpdateView()
{
    const bool isCollected = Profile::avatars.IsCollectionFinished(collectionName);
    // An avatar that is chosen while its collection is unfinished shows neither the mark nor the
    // button, as both also need isCollected.
    const bool isChosen = Profile::settings.data->avatar == avatarName();
    for (Node* element : hideWhenCollected)
        element->SetActive(!isCollected);
    avatar->SetState(isCollected ? AvatarState::Complete : AvatarState::Unknown);
    selected->SetActive(isCollected && isChosen);
    selectBtn->SetActive(isCollected && !isChosen);
    GetNode().SetHeight(isCollected ? kCollectedHeight : kLockedHeight);
}

void MainAvatar::WhenSelect()
{
    // The whole tile takes taps, so the button's visibility is the gate: it shows only for a
    // finished collection whose avatar is not chosen yet.
    if (!selectBtn->IsActive())
        return;
    Application::snd().tapBtn.PlayEffect();
    Profile::settings.SetAvatar(avatarName());
}

} // namespace zelkor
