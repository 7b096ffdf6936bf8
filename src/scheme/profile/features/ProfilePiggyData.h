#pragma once

#include "core/json/Record.h"

namespace zelkor {

/// The saved state "piggy". The bank's content is not stored: it follows from the levels won since `startLevel`.
struct ProfilePiggyData {
    static constexpr int kNeverShown = -2;
    static constexpr int kNeverShownFull = -1;

    /// The content at the player's current level, and one level earlier. Both have a cap; only the content has a floor
    /// of 0, as the one a level earlier is below it just after the bank was broken.
    int GetBucks() const;
    int GetBucksPrevious() const;
    bool IsFull() const;
    bool CanBuy() const;

    int boughtCounter = 0;
    /// Where the current filling began and with how much; level 0 while it has not begun.
    int startLevel = 0;
    int startBucks = 0;
    /// The `boughtCounter` at which it was last shown full, so that it opens by itself once a filling.
    int lastShowAt = kNeverShown;

    static const RecordFormatter<ProfilePiggyData> kFormatter;
};

} // namespace zelkor
