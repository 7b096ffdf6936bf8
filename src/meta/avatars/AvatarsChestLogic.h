#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/profile/features/ProfileAvatars.h"

namespace zelkor {

/// Decides what a chest holds. Each player meets a collection's avatars in an order of their own, and a chest draws
/// from the head of that order, which lengthens as avatars open.
class AvatarsChestLogic {
public:
    /// The same on every run of one installation.
    static const std::vector<std::string>& ShuffledAvatars(const std::string& collection);
    /// For the active collection. It stores nothing.
    static AvatarParts OpenChest(bool isDuplicateChest);
    /// Forgets the orders drawn so far, which another installation draws anew.
    static void ForgetOrders() { shuffledCache.clear(); }

private:
    static inline std::map<std::string, std::vector<std::string>> shuffledCache;
};

} // namespace zelkor
