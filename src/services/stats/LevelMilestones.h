#pragma once

#include <optional>
#include <string>

namespace zelkor {

/// The event that marks so many completed levels, when that is 5, or a multiple of 10 up to `lastMilestone`.
inline std::optional<std::string> MilestoneEventName(int completedLevels, int lastMilestone)
{
    const bool isRound = completedLevels > 0 && completedLevels % 10 == 0 && completedLevels <= lastMilestone;
    if (completedLevels != 5 && !isRound)
        return std::nullopt;
    return "af_lvl_" + std::to_string(completedLevels);
}

} // namespace zelkor
