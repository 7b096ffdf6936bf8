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
    /// A data folder that already holds a profile keeps it. With no folder nothing is written to disk.
    World(Dice& dice, const std::filesystem::path& dataFolder, std::optional<Career> career);

    /// "level 42, house ads, servers that hang".
    const std::string& Description() const { return description; }

    TestHost host;
    /// Whether the game is to start in debug mode, with its console and its cheats.
    bool isDebug = false;

private:
    void SeedPlayer(Dice& dice, Career career);
    void SetUpServers(Dice& dice);

    /// Takes the place of the host's fake network.
    std::optional<HouseAds> houseAds;
    std::string description;
};

} // namespace zelkor
