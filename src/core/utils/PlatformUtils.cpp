/*
 * Answers from the device's facts, except that an advertising id, once found, is kept in
 * `knownAdsId` until ForgetAdsId clears it.
 */
#include "core/utils/PlatformUtils.h"

#include "engine/platform/Device.h"

namespace zelkor {

const std::string& PlatformUtils::GetName()
{
    return Device::Get().Facts().platform;
}

const std::string& PlatformUtils::GetOSVersion()
{
    return Device::Get().Facts().osRelease;
}

const std::string& PlatformUtils::GetDeviceId()
{
    return Device::Get().Facts().deviceId;
}

namespace {

std::string knownAdsId;

} // namespace

std::string PlatformUtils::GetAdsId()
{
    // An empty answer is not remembered, and neither is "notset", so a later call can still find
    // an id.
    if (knownAdsId.empty())
        knownAdsId = GetSystemAdsId();
    return knownAdsId.empty() ? "notset" : knownAdsId;
}

void PlatformUtils::ForgetAdsId()
{
    knownAdsId.clear();
}

const std::string& PlatformUtils::GetSystemAdsId()
{
    return Device::Get().Facts().advertisingId;
}

} // namespace zelkor
