#pragma once

#include "engine/base/Service.h"

namespace zelkor {

enum class Haptic { Light, Medium, Heavy, Success, Selection, Warning, Failure, Default, Vibrate };

/// The taps that the player feels: `Haptics::Play(Haptic::Light)`.
class Haptics : public Service<Haptics> {
public:
    static void Play(Haptic kind)
    {
        if (isEnabled)
            Get().Perform(kind);
    }

    /// The player's switch.
    static inline bool isEnabled = true;

private:
    virtual void Perform(Haptic kind) = 0;
};

} // namespace zelkor
