/*
 * Prepares what surrounds the game for one run: the player's profile, the time zone, the ad
 * network, the servers and debug mode. The constructor draws these in a fixed order from the same
 * Dice that the monkey goes on to use, and builds up the description along the way. It changes
 * preferences and the global Deployment, so a World has to exist before the game starts. The
 * socket of the silent server stays open until the destructor closes it.
 */
#include "monkey/World.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/Deployment.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/profile/features/ProfileAvatarsData.h"
#include "support/GameData.h"

namespace zelkor {
namespace {

constexpr int kFirstLateLevel = 60;
/// Past the last level that was made, where they begin to repeat.
constexpr int kLastLateLevel = 420;

constexpr const char* kItems[] = {"lifes", "lightning", "rotator", "warehouse"};
constexpr int kItemCounts[] = {0, 0, 1, 5, 40};
constexpr int kBucksCounts[] = {0, 150, 2000, 50'000};

/// Every collection of avatars lacks one part, and there are keys to find it: no run is long enough to earn a whole
/// one.
void SeedCollector()
{
    constexpr int kKeys = 500;
    constexpr int kAvatars = 12;
    const auto configured = JsonUtils::FromRemoteOrConfig<AvatarsData>("avatars", "Configs");
    ProfileAvatarsData avatars;
    for (const auto& [name, collection] : *configured->collections) {
        (*avatars.keys)[name] = kKeys;
        // Only the last avatar falls short: if partsToOpen were 10, numbers 1 to 11 would get 10
        // parts and number 12 would get 9.
        for (int number = 1; number <= kAvatars; ++number)
            (*avatars.parts)[name + std::to_string(number)] = configured->partsToOpen - (number == kAvatars ? 1 : 0);
    }
    JsonUtils::SavePref("avatars", avatars);
}

} // namespace

World::World(Dice& dice, const std::filesystem::path& dataFolder, std::optional<Career> career, bool hasRealServers)
    : host({.dataFolder = dataFolder, .savesToDisk = !dataFolder.empty()})
{
    // Thrown even when a career is given, so that naming the one the seed would have drawn leaves
    // the run unchanged.
    const auto drawnCareer = Career(dice.Between(int(Career::New), int(Career::Late)));
    if (Preferences::Get().HasKey("settings"))
        description = "the stored profile";
    else
        SeedPlayer(dice, career.value_or(drawnCareer));

    host.clock.utcOffset = 1h * dice.Between(-11, 13);
    if (dice.OneIn(2)) {
        houseAds.emplace();
        description += ", house ads";
    }
    // The throw stands first so that it is made with real servers too. The other way round it
    // would be skipped, and all later throws would shift.
    if (dice.OneIn(2) || hasRealServers)
        SetUpServers(dice, hasRealServers);
    isDebug = dice.OneIn(5);
    if (isDebug)
        description += ", debug mode";
}

void World::SeedPlayer(Dice& dice, Career career)
{
    if (career == Career::New) {
        description = "a new player";
        return;
    }

    ProfileSeed seed;
    // Middle gives levels 2 to 59, Late 60 to 420.
    seed.level =
        career == Career::Middle ? dice.Between(2, kFirstLateLevel - 1) : dice.Between(kFirstLateLevel, kLastLateLevel);
    seed.items["bucks"] = dice.Pick(kBucksCounts);
    for (const char* item : kItems)
        seed.items[item] = dice.Pick(kItemCounts);
    seed.pastEventsStarted = dice.OneIn(2);
    SeedProfile(seed);
    if (career == Career::Late && dice.OneIn(3))
        SeedCollector();
    description = fmt::format("level {}", seed.level);
}

World::~World()
{
    // Zero is a valid descriptor, so -1 marks a socket that was never opened.
    if (silentSocket >= 0)
        close(silentSocket);
}

void World::SetUpServers(Dice& dice, bool areReal)
{
    Deployment& deployment = Deployment::current;
    const std::string server = areReal ? OpenSilentServer() : "https://example.org/";
    deployment.apiServer = deployment.testLevelServer = server;
    // Cuts off the closing slash, which the two addresses above keep.
    deployment.statisticsServer = deployment.storeSite = server.substr(0, server.size() - 1);
    deployment.supportMail = "help@example.org";

    // A real server can only hang, but the throw is made all the same.
    const bool hangs = dice.OneIn(2) || areReal;
    if (areReal)
        host.UseRealWeb();
    else if (hangs)
        host.web.NeverAnswer("");
    else
        host.web.Answer("", "Service Unavailable", 503);
    // The fakes for remote config and review follow the servers, so that they wait together or
    // answer together.
    host.remoteConfig.holdsFetch = hangs;
    host.review.holdsAnswers = hangs;
    description += areReal ? ", a real server that hangs" : hangs ? ", servers that hang" : ", servers that fail";
}

std::string World::OpenSilentServer()
{
    // No connection is ever accepted, so each one stays in the system's queue and takes up room
    // there.
    constexpr int kWaitingConnections = 64;
    // Port 0 lets the system choose a free one, so runs side by side do not collide. After bind,
    // getsockname writes the chosen port back into this address.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    silentSocket = socket(AF_INET, SOCK_STREAM, 0);
    // Listening is enough for the system to take connections, and nothing here ever reads from one.
    if (silentSocket < 0 || bind(silentSocket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(silentSocket, kWaitingConnections) != 0 ||
        getsockname(silentSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw Error("Cannot open a server on loopback: {}", std::strerror(errno));
    return fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
}

} // namespace zelkor
