/*
 * Runs start-up as a chain of callbacks: the dependency check, the request for a push token, the
 * fetch, the activation and last the caller's handler. Each step starts the next from its own
 * callback, which fixes the order. The state is static, so it lasts until Reset clears it.
 */
#include "app/startup/RemoteConfigManager.h"

#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "core/logs/Logs.h"
#include "core/utils/PlatformUtils.h"
#include "engine/services/Analytics.h"
#include "engine/services/PushMessages.h"
#include "engine/services/RemoteConfig.h"

namespace zelkor {
namespace {

constexpr TimeSpan kCacheExpiration = 12h;

} // namespace

void RemoteConfigManager::Init(Handler<> whenReady)
{
    completeHandler = std::move(whenReady);
    Analytics::Get().SetUserId(PlatformUtils::GetDeviceId());
    RemoteConfig::Get().CheckDependencies(&WhenDependenciesChecked);
}

void RemoteConfigManager::Reset()
{
    completeHandler = {};
    isReady = false;
}

void RemoteConfigManager::WhenDependenciesChecked(bool isAvailable)
{
    // The chain ends here when the service is missing: isReady stays false and the handler is kept
    // but not run.
    if (!isAvailable)
        return;

    PushMessages::Get().RequestInstallationToken(&WhenTokenReceived);
    SubscribeMessaging();
}

void RemoteConfigManager::SubscribeMessaging()
{
    PushMessages::Get().Subscribe(&OnTokenReceived, &OnMessageReceived);
}

void RemoteConfigManager::WhenTokenReceived(const std::optional<std::string>& token)
{
    Log::Message("[RemoteConfig] The token request has ended");
    // A missing token does not stop the chain; the fetch starts either way.
    if (token)
        Profile::settings.SetPushToken(*token);
    RemoteConfig::Get().Fetch(Profile::settings.data->debug ? TimeSpan::zero() : kCacheExpiration, &WhenFetchResult);
}

void RemoteConfigManager::WhenFetchResult()
{
    Log::Message("[RemoteConfig] The fetch has ended");
    if (RemoteConfig::Get().HasFetchInfo())
        RemoteConfig::Get().Activate(&WhenActivated);
    else
        BecomeReady();
}

void RemoteConfigManager::WhenActivated()
{
    Log::Message("[RemoteConfig] The fetched values are active");
    BecomeReady();
}

void RemoteConfigManager::BecomeReady()
{
    isReady = true;
    // The member is emptied before the handler runs, so a handler that calls Init again does not
    // lose the new one.
    std::exchange(completeHandler, {})();
}

void RemoteConfigManager::OnTokenReceived(const std::string& token)
{
    if (Logs::isActive)
        Log::Message("[Push] A registration token was received");
    Profile::settings.SetPushToken(token);
}

void RemoteConfigManager::OnMessageReceived(const std::string& sender)
{
    if (Logs::isActive)
        Log::Message("[Push] A message was received from {}", sender);
}

} // namespace zelkor
