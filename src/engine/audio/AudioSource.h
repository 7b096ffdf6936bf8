#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace zelkor {

class AudioSource;
struct Voice;

/// One volume for several sources, such as all the music.
class AudioMixerGroup : public Object {
public:
    static constexpr float kSilentDecibels = -80;

    /// 0 leaves the sources as they are; kSilentDecibels and less is silence.
    void SetVolume(float decibels);
    float Volume() const { return decibels; }

private:
    friend class AudioSource;

    float Gain() const;

    float decibels = 0;
    std::vector<Handle<AudioSource>> sources;
};

/// Plays one clip of its own and any number of one-shots over it, and falls silent when it is destructed. Clips are
/// named by resource path ("Sounds/menuMusic"); one that does not exist is an error. Volume, pitch and mute apply at
/// once to all that it plays, and a muted source keeps its place in the clip.
class AudioSource : public Object {
public:
    AudioSource() = default;
    explicit AudioSource(AudioMixerGroup& group);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() override;

    /// Stops the clip before it. The empty path is no clip.
    void SetClip(std::string path);
    const std::string& Clip() const { return clip; }

    /// Starts the clip from its beginning.
    void Play();
    void PlayOneShot(const std::string& path, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const;

    void SetVolume(float value);
    void SetPitch(float value);
    void SetMuted(bool value);
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool IsMuted() const { return isMuted; }

    /// Read by Play.
    bool loop = false;

private:
    friend class AudioMixerGroup;

    struct Sounding {
        std::shared_ptr<Voice> voice;
        float volumeScale = 1;
    };

    std::shared_ptr<Voice> Start(const std::string& path, float volumeScale, bool loops);
    void StopClip();
    void Steer();

    Handle<AudioMixerGroup> group;
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool isMuted = false;
    std::shared_ptr<Voice> clipVoice;
    std::vector<Sounding> sounding;
};

} // namespace zelkor
