/*
 * Draws the contents of avatar chests from a player's own shuffled order, which is cached for each
 * collection. OpenChest only reads the profile; the caller has to record the parts.
 */
#include "meta/avatars/AvatarsChestLogic.h"

#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileStats.h"
#include "core/math/DefaultRNG.h"
#include "core/utils/ListExtensions.h"
#include "scheme/config/features/AvatarsData.h"

namespace zelkor {
namespace {

constexpr int kKeyChestPicks = 2;
constexpr int kDuplicateChestPicks = 1;
constexpr float kSinglePartChance = 0.5f;
/// Enough to open an avatar at once.
constexpr int kWelcomeParts = 3;

} // namespace

const std::vector<std::string>& AvatarsChestLogic::ShuffledAvatars(const std::string& collection)
{
    std::vector<std::string>& order = shuffledCache[collection];
    if (order.empty()) {
        // The seed joins the collection's name and the installation's hash, so the order can be
        // rebuilt and needs no saving.
        auto generator = DefaultRNG::FromSeed(collection + Profile::stats.data->uniqueHash.OrEmpty());
        order = ListExtensions::NewShuffle(ProfileAvatars::AvatarsOf(collection), generator);
    }
    return order;
}

AvatarParts AvatarsChestLogic::OpenChest(bool isDuplicateChest)
{
    const ProfileAvatars& profile = Profile::avatars;
    const std::string& collection = *profile.data->activeCollection;
    // A copy, since opened avatars may be erased from it below and the cached order must stay
    // whole.
    std::vector<std::string> order = ShuffledAvatars(collection);
    if (profile.data->parts.IsNullOrEmpty())
        return {{order.at(0), kWelcomeParts}, {order.at(1), 1}};

    const int opened = profile.GetOpenedAvatarsCount(collection);
    int window = ListExtensions::AtBounds(*Cfg::avatars->pool, opened);
    if (isDuplicateChest) {
        std::erase_if(order, [&](const std::string& avatar) { return profile.IsOpened(avatar); });
        // The opened avatars have left the list, so the window shrinks with them. A window of 5
        // with 2 opened leaves the first 3 unopened ones to draw from.
        window -= opened;
    }

    AvatarParts parts;
    const int picks = isDuplicateChest ? kDuplicateChestPicks : kKeyChestPicks;
    for (const std::string& avatar : ListExtensions::GetRandomList(order, picks, window))
        parts[avatar] = RNG::TryLuck(kSinglePartChance) ? 1 : 2;
    return parts;
}

} // namespace zelkor
