#pragma once

namespace zelkor {

/// The situations that ask for an advertisement.
enum class AdContext {
    Pause,
    AdventureWin,
    AdventureRevive,
    ClassicRevive,
    ClassicLoss,
    AdventureLoss,
    GetBucks,
    AdSpin,
    LeaveAdventure,
    LeaveClassic,
    DoubleBonus
};

} // namespace zelkor
