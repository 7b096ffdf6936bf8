#pragma once

#include <string>

namespace zelkor {

/// The addresses and keys of one deployment of the game. The host fills them in from deployment.json before the game
/// starts. An empty address turns its service off. The keys are never logged.
struct Deployment {
    static Deployment current;

    /// Ends with "/".
    std::string apiServer;
    /// Without a closing "/". Serves when the "stats" document names no server of its own.
    std::string statisticsServer;
    /// The address of one JSON object of texts.
    std::string remoteConfig;
    /// Ends with "/".
    std::string testLevelServer;
    std::string privacyPage;
    std::string supportMail;
    /// The site of the store, without a closing "/".
    std::string storeSite;
    std::string storePackageId;
    std::string attributionKey;
    std::string attributionSecret;
};

inline Deployment Deployment::current;

} // namespace zelkor
