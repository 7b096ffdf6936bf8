#pragma once

#include <optional>
#include <string>

namespace zelkor {

/// Tells the player, once, when their progress stops reaching the disk and why, and once more when it does again.
class SavingAlert {
public:
    /// After each flush, with the reason that it failed or nothing. While another alert is open the news waits for the
    /// next flush, so that none is lost.
    static void Follow(const std::optional<std::string>& failure);

private:
    /// What the player was last told.
    static bool isFailing;
};

} // namespace zelkor
