#pragma once

#include <string>

#include "core/stats/Stats.h"
#include "core/values/OrderedMap.h"
#include "scheme/level/GameState.h"

/// What play on the board sends on the Stats bus.
namespace zelkor {

/// An adventure level or a classic game begins anew. Resuming a saved one sends nothing.
class StartLevelEvent final : public StatEvent {
public:
    std::string_view GetName() const override { return "startLevel"; }

    GameMode mode = GameMode::Adventure;
    /// The picture that the level works towards.
    std::string puzzle;
    int level = 0;
    int currentTry = 0;
};

/// A level has ended. After a win the progress has already moved on to the next one.
class FinishLevelEvent final : public StatEvent {
public:
    std::string_view GetName() const override { return "finishLevel"; }

    GameMode mode = GameMode::Adventure;
    int currentTry = 0;
    int score = 0;
    int level = 0;
    /// A win, or in classic a new record.
    bool complete = false;
    /// The items used in the level, by id.
    TextMap<int> spent;
    std::string puzzle;
};

class ReviveEvent final : public StatEvent {
public:
    ReviveEvent() = default;
    explicit ReviveEvent(GameMode mode) : mode(mode) {}

    std::string_view GetName() const override { return "revive"; }

    GameMode mode = GameMode::Adventure;
};

class ClassicMoveEvent final : public StatEvent {
public:
    std::string_view GetName() const override { return "move_on_endless"; }

    int triesCount = 0;
    int score = 0;
    int moveCount = 0;
    /// In seconds.
    float timeForMove = 0;
    /// It left the board stuck.
    bool badMove = false;
    /// It broke a line.
    bool cleanMove = false;
};

class AdventureMoveEvent final : public StatEvent {
public:
    std::string_view GetName() const override { return "move_on_level"; }

    std::string puzzle;
    int level = 0;
    int retryCount = 0;
    float progress = 0;
    int movesCount = 0;
    float timeForMove = 0;
    bool badMove = false;
    bool cleanMove = false;
};

} // namespace zelkor
