/*
 * Runs the collection event and keeps the player's keys, duplicates and avatar parts. StartEvent
 * picks a collection through GetNextCollection and stores the positions reached in the two
 * configured lists, from which the next search goes on. Parts are stored per avatar; whether an
 * avatar is opened or a collection finished is not stored, but worked out from those counts and
 * the configuration on each call. Keys and duplicates are written through SetItems, which limits
 * the count, fires the signal and marks the record.
 */
#include "app/profile/features/ProfileAvatars.h"

#include <algorithm>
#include <cstdint>

#include "app/Cfg.h"
#include "app/profile/RecordRepairs.h"
#include "core/calendar/CalendarActiveRange.h"
#include "core/stats/Stats.h"
#include "core/utils/ListExtensions.h"
#include "scheme/config/features/AvatarsData.h"
#include "services/stats/events/MetaEvents.h"

namespace zelkor {

std::vector<std::string> ProfileAvatars::AvatarsOf(std::string_view collection)
{
    return ListExtensions::GenerateList(collection, 1, kAvatarsInCollection);
}

std::string ProfileAvatars::MainAvatarOf(std::string_view collection)
{
    return fmt::format("{}{}", collection, kAvatarsInCollection + 1);
}

void ProfileAvatars::StartEvent(const CalendarActiveRange& range)
{
    // The exchange stores the new start time and yields the old one. A second start in the same
    // range therefore neither raises the launch count nor sends the event again.
    const bool isNewPeriod = std::exchange(data->started, range.startTime) != range.startTime;
    int index = 0;
    int cycleIndex = 0;
    data->activeCollection = GetNextCollection(index, cycleIndex);
    data->lastActiveIndex = index;
    data->lastCycleIndex = cycleIndex;

    if (isNewPeriod && data->activeCollection) {
        const std::string collection = *data->activeCollection;
        const int launch = ++data->startCount.OrCreate()[collection];
        Stats::Send(AvatarStartedEvent(collection, launch, GetOpenedAvatarsCount(collection)));
    }
    SetDirty();
}

void ProfileAvatars::EndEvent()
{
    // Copied before the field is emptied below, since the event needs the name and the counts
    // found by it.
    const std::string collection = data->activeCollection.OrEmpty();
    Stats::Send(AvatarEndedEvent(collection, GetStartCount(collection), GetOpenedAvatarsCount(collection)));
    data->activeCollection = kEmpty;
    SetDirty();
}

std::optional<std::string> ProfileAvatars::GetNextCollection(int& index, int& cycleIndex) const
{
    const auto isOnOffer = [this](const std::string& collection) {
        return Cfg::avatars->collections.OrEmpty().contains(collection) && !IsCollectionFinished(collection);
    };
    // A position of -1 means that no entry has been used, so the increment below begins at entry
    // 0.
    index = std::max(data->lastActiveIndex, -1);
    cycleIndex = std::max(data->lastCycleIndex, -1);

    const auto& events = Cfg::avatars->events.OrEmpty();
    // This list is gone through once: the index does not turn back, so a collection passed over
    // here is not tried again. The signed size matters: for an empty list the test is -1 < -1, and
    // the loop is skipped.
    while (index < std::ssize(events) - 1) {
        if (const std::string& collection = events.at(std::size_t(++index)); isOnOffer(collection))
            return collection;
    }

    const auto& cycle = Cfg::avatars->cycleEvents.OrEmpty();
    // The cycle wraps round, and counting the tries ends the loop even when nothing is on offer.
    // With 3 entries and a last position of 1, the order is 2, 0, 1. A position beyond a shortened
    // list goes back to 0.
    for (std::size_t tries = 0; tries < cycle.size(); ++tries) {
        cycleIndex = cycleIndex < std::ssize(cycle) - 1 ? cycleIndex + 1 : 0;
        if (const std::string& collection = cycle.at(std::size_t(cycleIndex)); isOnOffer(collection))
            return collection;
    }
    return std::nullopt;
}

void ProfileAvatars::AddKeys(std::string_view collection, int count)
{
    // Added in 64 bits, so that the sum cannot overflow before SetItems limits it. A negative
    // count takes keys away, down to 0.
    SetItems(data->keys, collection, std::int64_t(GetKeysCount(collection)) + count);
}

void ProfileAvatars::SetKeys(std::string_view collection, int count)
{
    SetItems(data->keys, collection, count);
}

int ProfileAvatars::GetKeysCount(std::string_view collection) const
{
    return data->keys.OrEmpty().ValueOr(collection, 0);
}

void ProfileAvatars::AddDuplicates(std::string_view collection, int count)
{
    SetItems(data->duplicates, collection, std::int64_t(GetDuplicatesCount(collection)) + count);
}

void ProfileAvatars::SetDuplicates(std::string_view collection, int count)
{
    SetItems(data->duplicates, collection, count);
}

int ProfileAvatars::GetDuplicatesCount(std::string_view collection) const
{
    return data->duplicates.OrEmpty().ValueOr(collection, 0);
}

void ProfileAvatars::AddParts(const std::string& collection, const AvatarParts& parts, bool fromDuplicates)
{
    for (const auto& [avatar, count] : parts)
        AddPart(collection, avatar, count, false, fromDuplicates);
    // The parts above are added with saving off, and the record is marked here once for all of
    // them.
    SetDirty();
}

void ProfileAvatars::AddPart(const std::string& collection, const std::string& avatar, int count, bool save,
                             bool fromDuplicates)
{
    // Without this, a count of zero would still send an event.
    if (count <= 0)
        return;

    // If partsToOpen is 10 and the avatar has 8 parts, adding 5 gives a total of 13 and an extra
    // of 3: the avatar stores 10, duplicates grow by 3, and the event reports 2 counted, 3
    // duplicated and 10 current.
    const std::int64_t total = std::int64_t(GetPartCount(avatar)) + count;
    const std::int64_t extra = std::max<std::int64_t>(total - Cfg::avatars->partsToOpen, 0);
    if (extra > 0)
        SetItems(data->duplicates, collection, GetDuplicatesCount(collection) + extra);
    data->parts.OrCreate()[avatar] = int(total - extra);
    if (save)
        SetDirty();

    // Filled after the parts are stored, so the progress includes an avatar of the active
    // collection that they have just opened.
    AvatarPartEvent event;
    event.collection = collection;
    event.launch = GetStartCount(data->activeCollection.OrEmpty());
    event.progress = GetOpenedAvatarsCount(data->activeCollection.OrEmpty());
    event.partName = avatar;
    event.counted = count - extra;
    event.duplicated = extra;
    event.current = total - extra;
    event.source = fromDuplicates ? 1 : 0;
    Stats::Send(event);
}

int ProfileAvatars::GetPartCount(std::string_view avatar) const
{
    return data->parts.OrEmpty().ValueOr(avatar, 0);
}

bool ProfileAvatars::IsOpened(std::string_view avatar) const
{
    return GetPartCount(avatar) >= Cfg::avatars->partsToOpen;
}

int ProfileAvatars::GetOpenedAvatarsCount(std::string_view collection) const
{
    return int(std::ranges::count_if(AvatarsOf(collection), [this](const auto& avatar) { return IsOpened(avatar); }));
}

bool ProfileAvatars::IsCollectionFinished(std::string_view collection) const
{
    // The main avatar is not among those counted, so a collection can be finished without it.
    return GetOpenedAvatarsCount(collection) == kAvatarsInCollection;
}

int ProfileAvatars::GetCollectionPartsCount(std::string_view collection) const
{
    int sum = 0;
    for (const auto& [avatar, count] : data->parts.OrEmpty()) {
        if (avatar.starts_with(collection))
            sum += std::min(count, Cfg::avatars->partsToOpen);
    }
    return sum;
}

std::vector<std::string> ProfileAvatars::GetCompletedCollections() const
{
    std::vector<std::string> completed;
    for (const auto& [collection, settings] : Cfg::avatars->collections.OrEmpty()) {
        if (IsCollectionFinished(collection))
            completed.push_back(collection);
    }
    return completed;
}

// Avatars with parts come from the record, main ones from the configured collections. A finished
// collection that leaves the configuration thus keeps its opened avatars here, but not its main
// one.
std::vector<std::string> ProfileAvatars::GetAvailableAvatars() const
{
    std::vector<std::string> available;
    for (const auto& [avatar, count] : data->parts.OrEmpty()) {
        if (IsOpened(avatar))
            available.push_back(avatar);
    }
    for (const std::string& collection : GetCompletedCollections())
        available.push_back(MainAvatarOf(collection));
    return available;
}

int ProfileAvatars::GetStartCount(std::string_view collection) const
{
    return data->startCount.OrEmpty().ValueOr(collection, 0);
}

// Limited before it is narrowed to int: 999,999,990 keys and 20 more make 1,000,000,000. The
// signal fires on every call, even when the count stays the same.
void ProfileAvatars::SetItems(NullableMap<int>& items, std::string_view collection, std::int64_t count)
{
    items.OrCreate()[collection] = int(std::clamp<std::int64_t>(count, 0, kLargestCount));
    onItemsChanged.Fire();
    SetDirty();
}

} // namespace zelkor
