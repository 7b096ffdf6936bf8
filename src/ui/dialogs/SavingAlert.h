#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace zelkor {

/// Tells the player, once, when their progress stops reaching the disk and why, and once more when it does again. It
/// sits on the entry object's node, so it remembers what it told for one game only. It watches the preferences rather
/// than the flushes, so news from any flush is told on the first frame in which no other alert is open, over whatever
/// screen is up.
class SavingAlert : public Component {
public:
    /// Shows the alert for a reason that saving fails, or for nothing, that it works again.
    static void Tell(const std::optional<std::string>& failure);

private:
    void OnFrame() override;

    bool isFailing = false;
};

} // namespace zelkor
