#pragma once

#include "core/signals/Signal.h"

namespace zelkor {

/// The mark that says a newly completed picture waits in the profile. It is not stored.
class Notifications {
public:
    static void AddPuzzle() { SetNewPuzzle(true); }
    static void PuzzleSeen() { SetNewPuzzle(false); }

    static inline bool newPuzzle = false;
    static inline Signal<> onNotificationUpdated;

private:
    static void SetNewPuzzle(bool value)
    {
        newPuzzle = value;
        onNotificationUpdated.Fire();
    }
};

} // namespace zelkor
