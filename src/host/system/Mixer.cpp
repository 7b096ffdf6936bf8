/*
 * Decodes Ogg Vorbis clips and sums them into one interleaved stereo buffer. Play opens a clip on
 * the caller's thread and leaves it in `arrivals`; Mix takes it over into `streams`, which the
 * mixing thread uses without the lock. Each stream resamples its clip, glides its gain and drops
 * out once it ends or its voice is over. The two sides share the voice, whose `isOver` tells
 * either one that the sound has ended.
 */
#include "host/system/Mixer.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace zelkor {
namespace {

constexpr float kHighestPitch = 4;
constexpr int kFramesPerRead = 1024;
/// Louder sums are bent towards full scale rather than cut off at it.
constexpr float kKnee = 0.8f;

// Samples up to 0.8 pass unchanged. Beyond that the curve sets out at the same slope and nears 1:
// a sum of 1.0 has an excess of 0.2 and becomes 0.8 + 0.2 * tanh(1), about 0.95.
float Limit(float sample)
{
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

} // namespace

class Mixer::Stream {
public:
    explicit Stream(std::shared_ptr<Voice> played) : voice(std::move(played)), gain(voice->gain)
    {
        if (ov_fopen(voice->file.c_str(), &file) != 0) {
            // Marked before the throw, so whoever else holds the voice does not take it for
            // playing.
            voice->isOver = true;
            throw Error("Cannot read the sound {}", voice->clip);
        }
        rate = ov_info(&file, -1)->rate;
    }

    // The Vorbis state must be cleared exactly once, so a stream is never copied.
    Stream(const Stream&) = delete;
    ~Stream() { ov_clear(&file); }

    /// Returns whether there is more to come.
    bool AddTo(std::span<float> samples)
    {
        // The gain glides across the buffer, since a step in it would click.
        const bool isStopped = voice->isOver;
        // A stopped voice still plays this buffer, fading to silence, and is dropped after it.
        // From gain 1, a buffer of 1024 samples or 512 frames lowers it by 1/512 a frame.
        const float target = isStopped ? 0 : voice->gain.load();
        const float glide = (target - gain) * kChannels / float(samples.size());
        const float pitch = voice->pitch;
        // Clip frames per output frame: a clip of 22050 Hz at pitch 1 advances by 0.5. A pitch of
        // zero or less holds the clip where it stands.
        const double step = (pitch > 0 ? std::min(pitch, kHighestPitch) : 0) * double(rate) / kSampleRate;

        for (size_t i = 0; i < samples.size(); i += kChannels, position += step) {
            if (!CatchUp()) {
                voice->isOver = true;
                return false;
            }
            gain += glide;
            const glm::vec2 frame = glm::mix(before, after, float(position)) * gain;
            samples[i] += frame.x;
            samples[i + 1] += frame.y;
        }
        // Removes the rounding that the many small steps have added up.
        gain = target;
        return !isStopped;
    }

    // Declared ahead of `gain`, which the constructor initialises from it.
    const std::shared_ptr<Voice> voice;

private:
    /// Reads on until the position lies between `before` and `after`. False at the end of the clip.
    bool CatchUp()
    {
        for (; position >= 1; position -= 1) {
            // A loop must decode something after the seek, so a clip without frames ends instead
            // of repeating forever.
            if (used == decoded && !Decode() && !(voice->loop && ov_raw_seek(&file, 0) == 0 && Decode()))
                return false;
            before = after;
            after = {left[used], right[used]};
            ++used;
        }
        return true;
    }

    bool Decode()
    {
        float** channels = nullptr;
        const long count = ov_read_float(&file, &channels, kFramesPerRead, nullptr);
        if (count <= 0)
            return false;
        // These point into the decoder's own buffers, which the next read may overwrite. `before`
        // and `after` are therefore copies.
        left = channels[0];
        // A mono clip plays on both sides, and channels past the second are not heard.
        right = channels[ov_info(&file, -1)->channels > 1 ? 1 : 0];
        decoded = count;
        used = 0;
        return true;
    }

    OggVorbis_File file{};
    long rate = 0;
    float gain;

    const float* left = nullptr;
    const float* right = nullptr;
    long decoded = 0;
    long used = 0;

    glm::vec2 before{};
    glm::vec2 after{};
    /// In frames past `before`. It starts where the first two frames have yet to be read.
    double position = 2;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::Play(std::shared_ptr<Voice> voice)
{
    // The file is opened and the list node made before the lock is taken. Under it the node is
    // merely relinked, so the mixing thread hardly waits, and a failed open leaves `arrivals` as
    // it was.
    std::list<Stream> opened;
    opened.emplace_back(std::move(voice));
    const std::lock_guard lock(mutex);
    arrivals.splice(arrivals.end(), opened);
}

void Mixer::Mix(std::span<float> samples)
{
    AdmitArrivals();
    std::ranges::fill(samples, 0.0f);
    streams.remove_if([&](Stream& stream) { return !stream.AddTo(samples); });
    std::ranges::transform(samples, samples.begin(), Limit);
}

void Mixer::AdmitArrivals()
{
    {
        const std::lock_guard lock(mutex);
        streams.splice(streams.end(), arrivals);
    }
    // Streams stand in order of arrival, oldest first. With 34 of them and a loop in front, the
    // second and third are ended, and they fade out within the same Mix.
    size_t count = streams.size();
    for (const Stream& stream : streams) {
        if (count > kMostVoices && !stream.voice->loop) {
            stream.voice->isOver = true;
            --count;
        }
    }
}

} // namespace zelkor
