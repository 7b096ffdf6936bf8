#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/base/Handler.h"
#include "engine/scene/Component.h"

namespace zelkor {

class SingleAudioClip;
class Tweeny;

/// Plays the looping music, with fades between tracks, and the effects over it. It sits once in the scene. A mute only
/// silences: fades and changes of track go on beneath it.
class SoundController : public Component {
public:
    /// Fades out what plays and fades the track in. The current track is left alone unless `restart` is set.
    static void SetMusic(const SingleAudioClip& track, bool restart);
    /// Fades out to silence. A track that is set meanwhile follows the fade, even the one that is fading.
    static void ClearMusic();
    static void PlayEffect(const SingleAudioClip& audio);

    static void SetMusicMuted(bool value);
    static void SetEffectsMuted(bool value);
    /// Silences the music for a while, and leaves the player's own switch as it is.
    static void SetMusicHushed(bool value);

    static inline Handle<SoundController> instance;

    /// The length of a full fade, in seconds.
    float fadeTime = 1;
    float musicVolume = 1;

private:
    void OnCreate() override { instance = this; }

    void SwitchMusic(const SingleAudioClip& track, bool restart);
    void ShowMusicFromSilence();
    void DropMusic();
    /// Then starts the track that is current by that time, if one is.
    void FadeOut();
    void Fade(float time, Handler<Tweeny&> step, Handler<Tweeny&> whenDone);
    void StopFade();
    void SetMusicPercent(float value);
    void UpdateMusicVolume();

    AudioMixerGroup musicGroup;
    AudioMixerGroup effectsGroup;
    AudioSource music{musicGroup};
    AudioSource effects{effectsGroup};

    /// The track that plays or is about to.
    const SingleAudioClip* currentMusic = nullptr;
    /// How far the music is faded in, from 0 to 1.
    float musicPercent = 1;
    bool isMusicHushed = false;
    std::shared_ptr<Tweeny> musicTween;
};

} // namespace zelkor
