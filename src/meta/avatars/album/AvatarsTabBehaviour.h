#pragma once

#include "meta/avatars/album/AvatarCollectionItem.h"
#include "meta/profile/AProfileTab.h"

namespace zelkor {

class AvatarEventPromo;
class AvatarStarterBundle;

/// The profile's album of avatars: the running event, the built-in avatars and every collection.
class AvatarsTabBehaviour : public AProfileTab {
public:
    void Open() override;
    void Close() override;

    /// The tab that is open, if one is.
    static inline Handle<AvatarsTabBehaviour> instance;

    AvatarCollectionList* list = nullptr;
    AvatarEventPromo* promo = nullptr;
    AvatarStarterBundle* starterBundle = nullptr;

private:
    void WhenEventWindowClosed();
};

} // namespace zelkor
