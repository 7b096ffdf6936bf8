#pragma once

#include <optional>

#include <SDL.h>

#include "host/system/Mixer.h"

namespace zelkor {

/// Feeds the mixer to the system's audio device. With no device it warns once and the game runs silent.
class Speaker {
public:
    Speaker();
    ~Speaker();

    void SetPaused(bool paused);

private:
    struct Silence final : Audio {
        void Play(std::shared_ptr<Voice> voice) override { voice->isOver = !voice->loop; }
    };

    Mixer mixer;
    std::optional<Silence> silence;
    SDL_AudioDeviceID device = 0;
};

} // namespace zelkor
