#pragma once

#include <string>

/// How the device is named to the game's servers. The host gathers the facts once; nothing here fails.
namespace zelkor::PlatformUtils {

const std::string& GetName();
const std::string& GetOSVersion();
const std::string& GetDeviceId();

/// "notset" while the system gives none.
std::string GetAdsId();
/// So that the next GetAdsId asks the system again.
void ForgetAdsId();
/// Empty while the system gives none.
const std::string& GetSystemAdsId();

} // namespace zelkor::PlatformUtils
