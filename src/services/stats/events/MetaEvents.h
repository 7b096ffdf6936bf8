#pragma once

#include <string>

#include "core/stats/Stats.h"

/// What the tutorial, the pictures and the timed events send on the Stats bus.
namespace zelkor {

class TutorialStepEvent final : public StatEvent {
public:
    TutorialStepEvent() = default;
    explicit TutorialStepEvent(int step) : step(step) {}

    std::string_view GetName() const override { return "tutorial_step"; }

    static constexpr int kStarted = -1;
    static constexpr int kAborted = 0;
    static constexpr int kCompleted = -2;

    /// The step that begins, from 1, or one of the constants.
    int step = 0;
};

/// A part of a picture is being revealed.
class PuzzleEvent final : public StatEvent {
public:
    PuzzleEvent() = default;
    PuzzleEvent(std::string puzzle, int progress) : puzzle(std::move(puzzle)), progress(progress) {}

    std::string_view GetName() const override { return "puzzle_event"; }

    std::string puzzle;
    int progress = 0;
};

class StarsUpdateEvent final : public StatEvent {
public:
    StarsUpdateEvent() = default;
    StarsUpdateEvent(int receivedPrizes, int startCount, std::string status)
        : receivedPrizes(receivedPrizes), startCount(startCount), status(std::move(status))
    {
    }

    std::string_view GetName() const override { return "starsUpdate"; }

    int receivedPrizes = 0;
    int startCount = 0;
    /// "start" or "update".
    std::string status;
};

class AvatarStartedEvent final : public StatEvent {
public:
    AvatarStartedEvent() = default;
    AvatarStartedEvent(std::string collection, int launch, int progress)
        : collection(std::move(collection)), launch(launch), progress(progress)
    {
    }

    std::string_view GetName() const override { return "avatar_started"; }

    std::string collection;
    /// How often the collection has been started.
    int launch = 0;
    /// Its opened avatars.
    int progress = 0;
};

class AvatarEndedEvent final : public StatEvent {
public:
    AvatarEndedEvent() = default;
    AvatarEndedEvent(std::string collection, int launch, int progress)
        : collection(std::move(collection)), launch(launch), progress(progress)
    {
    }

    std::string_view GetName() const override { return "avatar_ended"; }

    std::string collection;
    int launch = 0;
    int progress = 0;
};

/// Parts of an avatar were granted.
class AvatarPartEvent final : public StatEvent {
public:
    std::string_view GetName() const override { return "avatar_part"; }

    std::string collection;
    int launch = 0;
    int progress = 0;
    /// The avatar's id.
    std::string partName;
    int counted = 0;
    int duplicated = 0;
    /// The avatar's parts after the grant.
    int current = 0;
    /// 1 for a duplicate chest, else 0.
    int source = 0;
};

} // namespace zelkor
