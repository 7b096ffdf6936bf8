#pragma once

#include <list>
#include <mutex>
#include <span>

#include "engine/audio/Audio.h"

namespace zelkor {

/// Adds the voices up into one stereo signal. Every clip is decoded as it plays, on the thread that calls Mix, so a
/// frame never waits for a sound and no decoded sound stays in memory.
class Mixer final : public Audio {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    /// One more ends the oldest that does not loop.
    static constexpr size_t kMostVoices = 32;

    Mixer();
    ~Mixer() override;

    /// A file that is not Ogg Vorbis is an error.
    void Play(std::shared_ptr<Voice> voice) override;

    /// Fills the buffer with the next samples, left and right in turn. For one thread, which need not be the game's.
    void Mix(std::span<float> samples);

private:
    class Stream;

    void AdmitArrivals();

    std::mutex mutex;
    std::list<Stream> arrivals;
    std::list<Stream> streams;
};

} // namespace zelkor
