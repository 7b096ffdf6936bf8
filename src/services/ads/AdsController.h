#pragma once

namespace zelkor {

/// Decides whether an advertisement is shown.
// TODO: the ad layer.
class AdsController {
public:
    static void NotShowAfterPause() {}
};

} // namespace zelkor
