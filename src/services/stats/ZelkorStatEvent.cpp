/*
 * Writes the shared fields to whichever receiver it is given, after ZelkorStats::FillCommon has
 * set them.
 */
#include "services/stats/ZelkorStatEvent.h"

namespace zelkor {

void ZelkorStatEvent::Fill(IStatReceiver& receiver) const
{
    // These names are also what the pop-up's skip list is matched against, so one renamed here
    // must be renamed in the scheme too.
    receiver.Add("uuid", uuid);
    receiver.Add("device_id", deviceId);
    receiver.Add("app_version", appVersion);
    receiver.Add("platform", platform);
    receiver.Add("device", device);
    receiver.Add("language", language);
    receiver.Add("country", country);
    receiver.Add("install_timestamp", installTimestamp);
    receiver.Add("client_timestamp", clientTimestamp);
    receiver.Add("current_level", currentLevel);
    receiver.Add("install_app_version", installAppVersion);
    receiver.Add("adid", adid);
    receiver.Add("session_id", sessionId);
    receiver.Add("is_debug", isDebug);
    receiver.Add("event_name", eventName);
}

} // namespace zelkor
