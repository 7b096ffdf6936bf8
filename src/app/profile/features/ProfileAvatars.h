#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/profile/ProfileModule.h"
#include "core/signals/Signal.h"
#include "scheme/profile/features/ProfileAvatarsData.h"

namespace zelkor {

struct CalendarActiveRange;

/// How many parts a chest holds for each avatar, in the order drawn.
using AvatarParts = TextMap<int>;

/// The player's keys and avatar parts, and the state of the collection event. Keys and duplicates belong to one
/// collection, and count again whenever it runs again.
class ProfileAvatars : public ProfileModule<ProfileAvatarsData> {
public:
    static constexpr int kAvatarsInCollection = 12;

    /// "reef1" to "reef12".
    static std::vector<std::string> AvatarsOf(std::string_view collection);
    /// "reef13", which has no parts: completing the collection opens it.
    static std::string MainAvatarOf(std::string_view collection);

    std::string GetModuleName() const override { return "avatars"; }

    void StartEvent(const CalendarActiveRange& range);
    void EndEvent();
    /// The unfinished collection whose turn it is, and where that leaves the two lists of the configuration.
    std::optional<std::string> GetNextCollection(int& index, int& cycleIndex) const;

    /// Counts of keys and duplicates stay from 0 to the largest that a record keeps, whatever is added or set.
    void AddKeys(std::string_view collection, int count);
    void SetKeys(std::string_view collection, int count);
    int GetKeysCount(std::string_view collection) const;
    void AddDuplicates(std::string_view collection, int count);
    void SetDuplicates(std::string_view collection, int count);
    int GetDuplicatesCount(std::string_view collection) const;

    /// What an avatar has no room for becomes duplicates.
    void AddParts(const std::string& collection, const AvatarParts& parts, bool fromDuplicates);
    void AddPart(const std::string& collection, const std::string& avatar, int count, bool save, bool fromDuplicates);
    int GetPartCount(std::string_view avatar) const;
    bool IsOpened(std::string_view avatar) const;

    int GetOpenedAvatarsCount(std::string_view collection) const;
    bool IsCollectionFinished(std::string_view collection) const;
    int GetCollectionPartsCount(std::string_view collection) const;
    std::vector<std::string> GetCompletedCollections() const;
    /// Those that were won, without the built-in ones.
    std::vector<std::string> GetAvailableAvatars() const;

    /// Keys or duplicates have changed.
    Signal<> onItemsChanged;

private:
    int GetStartCount(std::string_view collection) const;
    void SetItems(NullableMap<int>& items, std::string_view collection, std::int64_t count);
};

} // namespace zelkor
