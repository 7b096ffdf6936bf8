/*
 * Fills the album when its tab opens and refreshes it whenever the event window closes above it.
 */
#include "meta/avatars/album/AvatarsTabBehaviour.h"

#include "app/Cfg.h"
#include "meta/avatars/album/AvatarEventPromo.h"
#include "meta/avatars/album/AvatarStarterBundle.h"
#include "scheme/config/features/AvatarsData.h"
#include "ui/UI.h"

namespace zelkor {

void AvatarsTabBehaviour::Open()
{
    instance = this;
    std::vector<std::string> collections;
    for (const auto& [collection, settings] : Cfg::avatars->collections.OrEmpty())
        collections.push_back(collection);
    list->SetData(std::move(collections));
    promo->Init();
    starterBundle->Init();
    UI::avatarsPanel.onClosed.Add(this, &AvatarsTabBehaviour::WhenEventWindowClosed);
    AProfileTab::Open();
}

void AvatarsTabBehaviour::Close()
{
    // Undoes the subscription made in Open; otherwise the event window's closing would still set
    // up the promo on a closed tab.
    UI::avatarsPanel.onClosed.Remove(this, &AvatarsTabBehaviour::WhenEventWindowClosed);
    list->Clear();
    instance = nullptr;
    AProfileTab::Close();
}

/// Chests may have been opened above the album.
void AvatarsTabBehaviour::WhenEventWindowClosed()
{
    // Each block is given its own name again, which leaves the name unchanged but redraws its
    // avatars and total.
    for (const auto& block : list->items)
        block->SetData(block->collectionName);
    promo->Init();
}

} // namespace zelkor
