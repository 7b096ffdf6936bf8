#pragma once

namespace zelkor {

/// Stands between the game and the ad network.
// TODO: the ad layer.
class AdMediation {
public:
    static void SetDisabled(bool /*disabled*/) {}
};

} // namespace zelkor
