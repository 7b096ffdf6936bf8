#pragma once

#include <string>

#include "services/stats/ZelkorStats.h"

/// What the statistics server is told about levels.
namespace zelkor {

class LevelOpenStatEvent final : public ZelkorStatEvent {
public:
    std::string_view GetName() const override { return "level_open"; }
    void Fill(IStatReceiver& receiver) const override;

    /// "adventure" or "classic".
    std::string levelType;
    int openCount = 0;
    int retryCount = 0;
    /// The level's number, or "classic".
    std::string levelName;
};

/// A level was won, lost or left.
class LevelExitStatEvent final : public ZelkorStatEvent {
public:
    std::string_view GetName() const override { return "level_exit"; }
    void Fill(IStatReceiver& receiver) const override;

    std::string levelType;
    std::string levelName;
    int reviveCount = 0;
    int spendBucks = 0;
    int spendLightning = 0;
    int spendWarehouse = 0;
    int spendRotator = 0;
    /// Of the goals, in percent.
    int progress = 0;
    /// In seconds.
    int levelTime = 0;
    int movesCount = 0;
    /// "win", "lose" or "pause".
    std::string status;
    /// The name of the level's complexity.
    std::string type;
    bool result = false;
    int openCount = 0;
    int retryCount = 0;
};

class ReviveWindowShowStatEvent final : public ZelkorStatEvent {
public:
    std::string_view GetName() const override { return "revive_window_show"; }
};

class ReviveUseStatEvent final : public ZelkorStatEvent {
public:
    ReviveUseStatEvent() = default;
    explicit ReviveUseStatEvent(std::string type) : type(std::move(type)) {}

    std::string_view GetName() const override { return "revive_use"; }
    void Fill(IStatReceiver& receiver) const override;

    std::string type;
};

} // namespace zelkor
