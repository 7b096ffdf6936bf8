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

std::string PlatformUtils::GetAdsId()
{
    static std::string known;
    if (known.empty())
        known = GetSystemAdsId();
    return known.empty() ? "notset" : known;
}

const std::string& PlatformUtils::GetSystemAdsId()
{
    return Device::Get().Facts().advertisingId;
}

} // namespace zelkor
