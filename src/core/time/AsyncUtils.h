#pragma once

#include "engine/scene/Routine.h"

namespace zelkor {

/// Hosts the routines that belong to no screen (requests, uploads, downloads) on a hidden node that lasts the whole
/// run.
class AsyncUtils {
public:
    /// Makes the host if there is no live one.
    static void Init();

    static RoutineHandle StartRoutine(Routine routine);
    static void StopRoutine(const RoutineHandle& routine);
};

} // namespace zelkor
