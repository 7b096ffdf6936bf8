/*
 * Drives the one music source and the one effects source through static calls that go to
 * `instance`, so the component must exist before the first call. A change of track goes through
 * SwitchMusic, which either starts the track from silence or fades out first. At most one fade is
 * held in `musicTween`, and it writes `musicPercent`, from which UpdateMusicVolume sets the level
 * of the group.
 */
#include "ui/audio/SoundController.h"

#include "core/time/Tweeny.h"
#include "engine/base/Math.h"
#include "ui/audio/AudioClips.h"

namespace zelkor {

void SoundController::SetMusic(const SingleAudioClip& track, bool restart)
{
    instance->SwitchMusic(track, restart);
}

void SoundController::ClearMusic()
{
    // Cleared before the fade starts, because the end of the fade reads it to choose between a
    // next track and silence.
    instance->currentMusic = nullptr;
    instance->FadeOut();
}

void SoundController::PlayEffect(const SingleAudioClip& audio)
{
    // Muted effects are not even started, so nothing is left to be heard when the mute is lifted
    // midway.
    if (!audio.clip.empty() && !instance->effects.IsMuted())
        instance->effects.PlayOneShot(audio.clip, audio.volume);
}

void SoundController::SetMusicMuted(bool value)
{
    instance->music.SetMuted(value);
}

void SoundController::SetEffectsMuted(bool value)
{
    instance->effects.SetMuted(value);
}

void SoundController::SetMusicHushed(bool value)
{
    instance->isMusicHushed = value;
    instance->UpdateMusicVolume();
}

void SoundController::SwitchMusic(const SingleAudioClip& track, bool restart)
{
    const SingleAudioClip* const previous = std::exchange(currentMusic, &track);
    // Cleared music that can still be heard is fading out already, and the end of that fade starts the new track.
    if (!previous && music.Clip().empty())
        ShowMusicFromSilence();
    else if (previous && (previous != &track || restart))
        FadeOut();
}

void SoundController::ShowMusicFromSilence()
{
    SetMusicPercent(0);
    music.SetClip(currentMusic->clip);
    music.SetVolume(currentMusic->volume);
    music.loop = true;
    music.Play();
    Fade(fadeTime, {this, [this](Tweeny& fade) { SetMusicPercent(fade.rate); }}, {});
}

void SoundController::DropMusic()
{
    SetMusicPercent(0);
    music.SetClip({});
    StopFade();
}

void SoundController::FadeOut()
{
    const Handler<Tweeny&> whenSilent{this, [this](Tweeny&) { currentMusic ? ShowMusicFromSilence() : DropMusic(); }};
    Fade(musicPercent * fadeTime, {this, [this](Tweeny& fade) { SetMusicPercent(1 - fade.rate); }}, whenSilent);
}

void SoundController::Fade(float time, Handler<Tweeny&> step, Handler<Tweeny&> whenDone)
{
    StopFade();
    // Started last: a fade of no length ends at once, and its handler may begin the next one.
    const auto fade = musicTween = std::make_shared<Tweeny>();
    // The local pointer keeps this tween alive through Start, even if its own handler replaces
    // `musicTween`.
    fade->ResetTime(time).OnUpdate(std::move(step)).OnComplete(std::move(whenDone)).Start();
}

void SoundController::StopFade()
{
    // The member is emptied first and the local pointer holds the tween until Dispose returns.
    if (const auto fade = std::exchange(musicTween, nullptr))
        fade->Dispose(false);
}

void SoundController::SetMusicPercent(float value)
{
    musicPercent = value;
    UpdateMusicVolume();
}

void SoundController::UpdateMusicVolume()
{
    const float quiet = isMusicHushed ? 1 : 1 - musicVolume * musicPercent;
    // The squared curve keeps the level high for most of a fade. At volume 1 and half faded in,
    // `quiet` is 0.5 and the result lies 0.75 of the way from silent to 0 decibels. Hushed music
    // has `quiet` 1, which gives the silent end.
    musicGroup.SetVolume(Lerp(AudioMixerGroup::kSilentDecibels, 0.0f, Clamp01(1 - quiet * quiet)));
}

} // namespace zelkor
