/*
 * Compares the device's reachability with the previous poll on each tick, and signals only a
 * change.
 */
#include "core/net/InternetChecker.h"

#include "core/time/Ticker.h"
#include "engine/platform/Device.h"

namespace zelkor {

void InternetChecker::Init()
{
    Ticker::onEverySecond.Add(&UpdateInternetStatus);
}

bool InternetChecker::IsInternetConnected()
{
    return Device::Get().IsNetworkReachable();
}

void InternetChecker::UpdateInternetStatus()
{
    const bool isConnected = IsInternetConnected();
    // The new status is stored before the signal fires, so listeners already see it in
    // lastInternetStatus.
    if (std::exchange(lastInternetStatus, isConnected) != isConnected)
        onInternetChanged.Fire();
}

} // namespace zelkor
