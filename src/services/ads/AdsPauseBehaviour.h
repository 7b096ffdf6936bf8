#pragma once

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

namespace zelkor {

/// Reports every pause and resume, counts a new session after a long pause, and asks for an interstitial when the
/// player comes back. It sits beside the entry object for the whole run.
class AdsPauseBehaviour : public Component {
public:
    /// Whole seconds since the last pause began; the largest int when there was none.
    static int GetPauseSeconds();
    /// As before the first pause.
    static void ForgetPause() { pauseTime = {}; }

private:
    void OnPause(bool paused) override;
    void ShowAd();

    /// In local time.
    static inline DateTime pauseTime;
};

} // namespace zelkor
