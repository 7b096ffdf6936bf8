#pragma once

#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace zelkor {

/// A sound of either kind, for a widget that plays whichever it is given.
class IAudioClip {
public:
    virtual ~IAudioClip() = default;
    virtual void PlayEffect() = 0;
};

/// One clip, played as an effect or as the music.
class SingleAudioClip final : public IAudioClip {
public:
    SingleAudioClip() = default;
    explicit SingleAudioClip(std::string clip, float restartDelay = 0);

    void PlayEffect() override;
    /// Fades over to this clip, unless it is the music already. The record must outlive its playing.
    void SetMusic() const;

    /// The resource path. Without one, nothing plays.
    std::string clip;
    float volume = 1;
    /// The least time between two plays, in seconds.
    float restartDelay = 0;

private:
    DateTime lastPlayedTime;
};

/// Variations of one effect, so that a sound which is heard often does not wear.
class GroupAudioClip final : public IAudioClip {
public:
    GroupAudioClip() = default;
    /// The clips `path`_1 to `path`_`count`.
    GroupAudioClip(const std::string& path, int count, float restartDelay = 0);

    /// Plays a variation at random.
    void PlayEffect() override;
    /// Plays the variation at an index from 0. An index past either end counts as that end.
    void PlayVariation(int index);

    /// Avoids the variation that played last.
    bool playDifferent = true;
    /// The least time between two plays, in seconds. The variations' own delays play no part.
    float restartDelay = 0;
    std::vector<SingleAudioClip> variations;

private:
    int PickVariation() const;
    void Play(int index);

    int lastPlayed = -1;
    DateTime lastPlayedTime;
};

} // namespace zelkor
