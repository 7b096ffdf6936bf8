#pragma once

#include <vector>

#include "core/signals/Signal.h"

namespace zelkor {

/// The wheel's draw, and how its slots grow. Slots go by their position in the document "wheel". The rules work on any
/// list of levels, and first fill a short one with zeros.
class WheelManager {
public:
    /// A document without slots turns the wheel off, which is logged once.
    static bool IsConfigured();
    /// So that the wheel being off is logged again.
    static void Reset() { isOffLogged = false; }

    /// Draws a slot by the weights of the slots' levels. Allocates nothing once the levels are filled.
    static int Spin(std::vector<int>& slotLevels, bool excludeExtra);

    /// Raises the won slot. The extra slot also raises some of the lowest others, which are returned.
    static std::vector<int> IncreaseSlotLevels(int luckyIndex, std::vector<int>& slotLevels);
    /// The same into `upgraded`, which a caller that spins many times keeps so as to allocate nothing.
    static void IncreaseSlotLevels(int luckyIndex, std::vector<int>& slotLevels, std::vector<int>& upgraded);

    /// After each of the player's spins.
    static inline Signal<> onStateChanged;

private:
    static inline bool isOffLogged = false;
};

} // namespace zelkor
