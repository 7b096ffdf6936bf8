/*
 * Plays sound effects through SoundController, with a least delay between two plays. Both kinds of
 * clip first check that they have something to play and then pass the same gate, each with its own
 * last time; a group also chooses which variation to send.
 */
#include "ui/audio/AudioClips.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/math/RNG.h"
#include "engine/time/Clock.h"
#include "ui/audio/SoundController.h"

namespace zelkor {
namespace {

constexpr int kMaxRepicks = 5;

/// Whether a sound may play now; if so, its delay starts over.
bool PassGate(float restartDelay, DateTime& lastPlayedTime)
{
    if (restartDelay <= 0)
        return true;

    // A clock that was put back must not silence the sound until it has caught up.
    const DateTime now = Clock::LocalNow();
    if (now >= lastPlayedTime && now - lastPlayedTime < Seconds(restartDelay))
        return false;
    // Only a play that passes is noted. With a delay of 0.5, after a play at 10.0 a try at 10.3 is
    // refused and does not push back the next chance at 10.5.
    lastPlayedTime = now;
    return true;
}

} // namespace

SingleAudioClip::SingleAudioClip(std::string clip, float restartDelay)
    : clip(std::move(clip)), restartDelay(restartDelay)
{
}

void SingleAudioClip::PlayEffect()
{
    if (!clip.empty() && PassGate(restartDelay, lastPlayedTime))
        SoundController::PlayEffect(*this);
}

void SingleAudioClip::SetMusic() const
{
    SoundController::SetMusic(*this, false);
}

GroupAudioClip::GroupAudioClip(const std::string& path, int count, float restartDelay) : restartDelay(restartDelay)
{
    // Numbers start at 1, while indices into variations start at 0.
    for (int number = 1; number <= count; ++number)
        variations.emplace_back(fmt::format("{}_{}", path, number));
}

void GroupAudioClip::PlayEffect()
{
    if (!variations.empty() && PassGate(restartDelay, lastPlayedTime))
        Play(PickVariation());
}

void GroupAudioClip::PlayVariation(int index)
{
    if (!variations.empty() && PassGate(restartDelay, lastPlayedTime))
        Play(std::clamp(index, 0, int(variations.size()) - 1));
}

int GroupAudioClip::PickVariation() const
{
    if (variations.size() == 1)
        return 0;

    int pick = int(RNG::Index(variations.size()));
    // The limit keeps the loop finite, so a repeat stays possible: with two variations, about once
    // in 64 plays.
    for (int repick = 0; playDifferent && pick == lastPlayed && repick < kMaxRepicks; ++repick)
        pick = int(RNG::Index(variations.size()));
    return pick;
}

void GroupAudioClip::Play(int index)
{
    lastPlayed = index;
    // Skips the variation's own PlayEffect, which would apply a second delay.
    SoundController::PlayEffect(variations.at(index));
}

} // namespace zelkor
