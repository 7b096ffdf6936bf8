#pragma once

#include <set>

#include "core/signals/Signal.h"

namespace zelkor {

enum class AdFormat;

/// Whether a full-screen advertisement hides the game. A phone pauses the game for one, but house advertisements are
/// drawn by the running game: so the music falls silent here, and whatever counts down against the player must wait.
class AdCover {
public:
    static bool IsUp() { return !shownFormats.empty(); }
    static void SetShown(AdFormat format, bool isShown);
    /// As before any advertisement was shown.
    static void Reset() { shownFormats.clear(); }

    static inline Signal<> onChanged;

private:
    static inline std::set<AdFormat> shownFormats;
};

} // namespace zelkor
