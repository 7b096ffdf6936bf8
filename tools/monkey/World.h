#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "monkey/Dice.h"
#include "services/ads/house/HouseAds.h"
#include "support/TestHost.h"

namespace zelkor {

/// How far the player has come when the monkey takes over.
enum class Career { New, Middle, Late };

/// All around the game in one run: the player so far, the ad network and the servers. The dice choose them.
class World {
public:
    /// A data folder that already holds a profile keeps it. With no folder nothing is written to disk. Real servers are
    /// a socket on loopback that takes every connection and never answers, reached through the host's real HTTP
    /// client; their time-outs come from this machine's clock, and so a seed no longer quite repeats its run.
    World(Dice& dice, const std::filesystem::path& dataFolder, std::optional<Career> career, bool hasRealServers);
    ~World();
    World(const World&) = delete;

    /// "level 42, house ads, servers that hang".
    const std::string& Description() const { return description; }

    TestHost host;
    /// Whether the game is to start in debug mode, with its console and its cheats.
    bool isDebug = false;

private:
    void SeedPlayer(Dice& dice, Career career);
    void SetUpServers(Dice& dice, bool areReal);
    /// "http://127.0.0.1:PORT/".
    std::string OpenSilentServer();

    /// Takes the place of the host's fake network.
    std::optional<HouseAds> houseAds;
    int silentSocket = -1;
    std::string description;
};

} // namespace zelkor
