#pragma once

#include <optional>
#include <string>

#include "app/profile/features/ProfileAvatars.h"
#include "core/calendar/CalendarActiveRange.h"
#include "engine/base/Color.h"

namespace zelkor {

struct AvatarCollectionData;

/// Runs the avatar collection event, one collection in each "avatars" period of the calendar. An event whose period is
/// over, or whose collection is complete, stays active out of its active phase until the next stop.
class AvatarsManager {
public:
    static void Init();
    /// Whether a new collection has started.
    static bool CheckEvent(bool stopElapsed);
    static bool CanStart(const CalendarActiveRange& range);
    /// Takes up the period of an event that was running before a restart.
    static void UpdateActiveRange(const Nullable<CalendarActiveRange>& range);
    /// Ends an event that is out of its active phase.
    static void StopEvent();
    static void StopEvent(const Nullable<CalendarActiveRange>& range);

    static bool IsActive();
    static bool IsActivePhase();
    static bool IsCompleted();
    /// Empty, and null, while no event is active.
    static std::string GetCollectionName();
    static const AvatarCollectionData* GetCollectionData();
    /// These are errors unless an event is active.
    static Color GetCollectionColor();
    static DateTime GetEndTime();

    /// Those of the active collection. Without one there are none, and none are kept.
    static void AddKeys(int count);
    static void SetKeys(int count);
    static int GetKeysCount();
    static void SetDuplicates(int count);
    static int GetDuplicatesCount();

    static bool CanOpenKeyChest();
    /// These take the price and store the parts in one step. They give nothing when the chest may not be opened.
    static std::optional<AvatarParts> OpenKeyChest();
    static std::optional<AvatarParts> OpenDuplicateChest();

    static inline Nullable<CalendarActiveRange> activeRange;
    /// An event has started or ended.
    static inline Signal<> onStateChanged;

private:
    static void EndEvent();
    static AvatarParts GrantChest(bool isDuplicateChest);
};

} // namespace zelkor
