#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Service.h"

namespace zelkor {

/// One clip as it sounds. The game's thread steers it while the host's audio thread plays it.
struct Voice {
    /// The resource path: "Sounds/tapBtn".
    std::string clip;
    /// The clip's Ogg Vorbis file.
    std::filesystem::path file;
    bool loop = false;

    /// A plain factor, with every volume and mute already in it.
    std::atomic<float> gain = 1;
    /// The speed of playback: 2 is an octave up.
    std::atomic<float> pitch = 1;
    /// Set by the game to stop the voice, and by the host when the clip has run out.
    std::atomic<bool> isOver = false;
};

/// The host's loudspeaker. The game plays through an AudioSource, not through this.
class Audio : public Service<Audio> {
public:
    virtual void Play(std::shared_ptr<Voice> voice) = 0;
};

} // namespace zelkor
