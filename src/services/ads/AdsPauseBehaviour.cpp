/*
 * Turns pauses and resumes into records, session counts and a request for an interstitial. A pause
 * stores its time in `pauseTime`; the resume measures from it, first for the session count and,
 * 100 ms later, for the pause rules of AdsController.
 */
#include "services/ads/AdsPauseBehaviour.h"

#include <algorithm>
#include <limits>

#include "app/Application.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileStats.h"
#include "engine/time/Clock.h"
#include "services/ads/AdsController.h"
#include "services/stats/records/SessionRecords.h"

namespace zelkor {
namespace {

constexpr float kRecordDelaySeconds = 1;
constexpr int kLongestPauseOfSession = 240;
constexpr TimeSpan kAdDelay = 100ms;

} // namespace

int AdsPauseBehaviour::GetPauseSeconds()
{
    using Limits = std::numeric_limits<int>;
    // Fractions are cut off: 240.9 seconds count as 240 and start no new session, while 241 do.
    const std::int64_t seconds = (Clock::LocalNow() - pauseTime) / 1s;
    return static_cast<int>(std::clamp<std::int64_t>(seconds, Limits::min(), Limits::max()));
}

void AdsPauseBehaviour::OnPause(bool paused)
{
    ZelkorStats::SendLater(ApplicationPauseStatEvent(paused), kRecordDelaySeconds);
    if (paused) {
        pauseTime = Clock::LocalNow();
        // A new pause within the 100 ms withdraws the request; the next resume makes another.
        DelayedCall::Remove(this, &AdsPauseBehaviour::ShowAd);
        return;
    }

    // A long pause can end before the preloader has loaded the profile.
    if (Profile::stats.data && GetPauseSeconds() > kLongestPauseOfSession)
        Profile::stats.IncreaseSession(true);
    if (Application::instance)
        DelayedCall::Once(this, &AdsPauseBehaviour::ShowAd, kAdDelay);
}

void AdsPauseBehaviour::ShowAd()
{
    AdsController::ShowInterstitial(AdContext::Pause);
}

} // namespace zelkor
