/*
 * Turns a source's clip and one-shots into voices that the host plays. Each start makes a Voice,
 * lists it in `sounding` and hands it to Audio; from then on game and host steer it through its
 * atomic members. Every change of volume, pitch, mute or group volume ends in Steer, which
 * rewrites all the listed voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/io/Resources.h"

namespace zelkor {

void AudioMixerGroup::SetVolume(float value)
{
    decibels = value;
    // A destructed source does not take itself off this list, and using its handle would throw.
    std::erase_if(sources, [](const auto& source) { return !source; });
    for (const auto& source : sources)
        source->Steer();
}

float AudioMixerGroup::Gain() const
{
    // Every 20 decibels are a factor of ten: -20 gives 0.1.
    return decibels > kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

AudioSource::AudioSource(AudioMixerGroup& group) : group(group)
{
    group.sources.emplace_back(this);
}

AudioSource::~AudioSource()
{
    Stop();
}

void AudioSource::SetClip(std::string path)
{
    StopClip();
    clip = std::move(path);
}

void AudioSource::Play()
{
    StopClip();
    if (!clip.empty())
        clipVoice = Start(clip, 1, loop);
}

void AudioSource::PlayOneShot(const std::string& path, float volumeScale)
{
    Start(path, volumeScale, false);
}

void AudioSource::Stop()
{
    for (const auto& each : sounding)
        each.voice->isOver = true;
}

bool AudioSource::IsPlaying() const
{
    return std::ranges::any_of(sounding, [](const Sounding& each) { return !each.voice->isOver; });
}

void AudioSource::SetVolume(float value)
{
    volume = std::clamp(value, 0.0f, 1.0f);
    Steer();
}

void AudioSource::SetPitch(float value)
{
    pitch = value;
    Steer();
}

void AudioSource::SetMuted(bool value)
{
    isMuted = value;
    Steer();
}

std::shared_ptr<Voice> AudioSource::Start(const std::string& path, float volumeScale, bool loops)
{
    const auto voice = std::make_shared<Voice>(path, Resources::Locate(path + ".ogg"), loops);
    // Tested before the voice is listed, so a missing file leaves nothing that counts as playing.
    if (!std::filesystem::exists(voice->file))
        throw Error("No sound {}", path);

    std::erase_if(sounding, [](const Sounding& each) { return each.voice->isOver.load(); });
    sounding.push_back({voice, volumeScale});
    // Must come before Play, or the voice could begin at the default gain of 1.
    Steer();
    Audio::Get().Play(voice);
    return voice;
}

void AudioSource::StopClip()
{
    if (clipVoice)
        clipVoice->isOver = true;
}

void AudioSource::Steer()
{
    const float gain = isMuted ? 0 : volume * (group ? group->Gain() : 1);
    for (const auto& [voice, volumeScale] : sounding) {
        voice->gain = gain * volumeScale;
        voice->pitch = pitch;
    }
}

} // namespace zelkor
