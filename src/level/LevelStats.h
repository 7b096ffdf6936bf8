#pragma once

#include <string_view>

namespace zelkor {

class LevelPanel;

/// What the running level tells the statistics server and the Stats bus.
class LevelStats {
public:
    static void SendMove(const LevelPanel& level, float timeForMove);
    /// With "win", "lose" or "pause". The progress must not have moved on yet.
    static void SendExit(const LevelPanel& level, std::string_view status);
    static void SendClassicFinish(const LevelPanel& level, int score, bool isRecord);
    static void SendAdventureFinish(const LevelPanel& level, int levelNumber, bool isWon);
};

} // namespace zelkor
