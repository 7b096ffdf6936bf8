/*
 * Decides whether an advertisement may start, passes it to AdMediation and routes its end back to
 * the caller. An interstitial must get past FindObjection; a rewarded one goes straight to its
 * controller, and a revive has its level checked first. A successful start sets `isShowing`. The
 * end goes through ShowingEnded, which may restart the delay between interstitials and leaves
 * `isShowing` set until the delayed ShowingComplete clears it. The rules share one State, made at
 * first use, and also read the configuration and the profile.
 */
#include "services/ads/AdsController.h"

#include <algorithm>
#include <array>

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "core/logs/Logs.h"
#include "engine/time/Clock.h"
#include "level/LevelController.h"
#include "scheme/config/AdsConfigData.h"
#include "services/ads/AdMediation.h"
#include "services/ads/AdsPauseBehaviour.h"
#include "services/stats/events/AdEvents.h"
#include "ui/UI.h"
#include "ui/dialogs/AlertPanel.h"

namespace zelkor {
namespace {

/// An advertisement pauses the game on a phone, and the resume that follows must not bring another.
constexpr TimeSpan kShowingTail = 3s;
// Even without an advertisement the reward arrives after the call has returned, as it does after a
// real one.
constexpr TimeSpan kInstantRewardDelay = 50ms;

constexpr const char* kAlreadyShowing = "ad already showing";

struct ContextNames {
    const char* name;
    const char* placement;
};

/// In the order of AdContext.
constexpr std::array<ContextNames, 11> kContexts{{
    {"Pause", "pause"},
    {"AdventureWin", "adventure_win"},
    {"AdventureRevive", "adventure_revive"},
    {"ClassicRevive", "classic_revive"},
    {"ClassicLoss", "classic_loss"},
    {"AdventureLoss", "adventure_loss"},
    {"GetBucks", "get_bucks"},
    {"AdSpin", "lucky_wheel"},
    {"LeaveAdventure", "adventure_exit"},
    {"LeaveClassic", "classic_exit"},
    {"DoubleBonus", "unknown"},
}};

ContextNames NamesOf(AdContext context)
{
    const auto index = static_cast<std::size_t>(context);
    // A value outside the table, including a negative one that the cast makes huge, gets the
    // fallback names instead of reading past the end.
    return index < kContexts.size() ? kContexts[index] : ContextNames{"Unknown", "unknown"};
}

std::string LevelTooLow(int threshold)
{
    return fmt::format("level less than {}", threshold);
}

} // namespace

bool AdsController::ShowInterstitial(AdContext context, const Handler<>& finishCallback)
{
    // The rules read the configuration and the profile, so before the application has started they
    // are not consulted and the caller simply goes on.
    if (!Application::isStarted) {
        finishCallback();
        return false;
    }

    // Runs when the interstitial ends. The caller's handler is put off to a later pass, so it does
    // not run inside the network's own callback.
    const Handler<> whenEnded(WholeRun(), [finishCallback] {
        DelayedCall::Once(finishCallback);
        ShowingEnded(true);
    });
    const auto objection = FindObjection(context);
    // The order matters: Show is tried only without an objection. If Show itself refuses, there is
    // no objection to quote, and the warning falls back to "not ready or disabled".
    if (!objection && AdMediation::interstitial.Show(UI::Interstitial, whenEnded, ContextToString(context))) {
        GetState().isShowing = true;
        return true;
    }

    finishCallback();
    Warn(AdDataType::Interstitial, context, objection.value_or("not ready or disabled"));
    return false;
}

bool AdsController::ShowRewarded(AdContext context, const Handler<>& finishCallback, const Handler<>& cancelCallback)
{
    // With instant rewards no advertisement is involved: `isShowing` and `lastAdTime` stay as they
    // were, and `cancelCallback` is not used.
    if (Profile::settings.data->instantReward) {
        DelayedCall::Once(finishCallback, kInstantRewardDelay);
        return true;
    }

    // After an advertisement watched for bucks or a spin the interstitial delay is not restarted.
    // If the last counted one ended at 12:00 and a spin's at 12:05, the delay still runs from
    // 12:00.
    const bool delaysInterstitials = context != AdContext::GetBucks && context != AdContext::AdSpin;
    const Handler<> whenEarned(WholeRun(), [=] {
        DelayedCall::Once(finishCallback);
        ShowingEnded(delaysInterstitials);
    });
    const Handler<> whenCanceled(WholeRun(), [=] {
        ShowingEnded(delaysInterstitials);
        cancelCallback();
    });
    // FindObjection is not asked, so locks, the pause delay and `isShowing` do not hold back a
    // rewarded advertisement. This is why one can start during the tail of another.
    if (!AdMediation::rewarded.Show(UI::Rewarded, whenEarned, whenCanceled, ContextToString(context))) {
        ReportNoAd(cancelCallback);
        return false;
    }

    GetState().isShowing = true;
    // The tail of the advertisement before must not end this one.
    if (AdMediation::rewarded.IsPending())
        DelayedCall::Remove(&ShowingComplete);
    return true;
}

// Checks only; it starts nothing. A false result means that `cancelCallback` has been called, so
// the caller must not call it again.
bool AdsController::CanRevive(AdContext context, const Handler<>& cancelCallback)
{
    if (IsAlreadyShowing()) {
        cancelCallback();
        Warn(AdDataType::Rewarded, context, kAlreadyShowing);
        return false;
    }

    const int threshold = Cfg::ads->reward->minReviveLevel;
    // The threshold itself is enough: with `minReviveLevel` 5, level 5 may revive and level 4 may
    // not.
    if (GetLevel() >= threshold)
        return true;

    Warn(AdDataType::Rewarded, context, LevelTooLow(threshold));
    cancelCallback();
    return false;
}

bool AdsController::ShowRevive(AdContext context, const Handler<>& finishCallback, const Handler<>& cancelCallback)
{
    // The short circuit keeps `cancelCallback` from running twice: after a refusal by CanRevive,
    // ShowRewarded is not reached.
    return CanRevive(context, cancelCallback) && ShowRewarded(context, finishCallback, cancelCallback);
}

void AdsController::NotShowAfterPause()
{
    GetState().notShowAdAfterPause = true;
}

void AdsController::LockAdShowing(const Object* locker)
{
    // Removing first leaves at most one entry for each locker, so a single unlock releases it
    // however often it has locked.
    UnlockAdShowing(locker);
    GetState().adLockers.emplace_back(locker);
}

void AdsController::UnlockAdShowing(const Object* locker)
{
    // Handles whose object is gone are dropped along the way, which keeps the list from growing
    // when a locker never unlocks.
    std::erase_if(GetState().adLockers, [&](const auto& held) { return !held || held == locker; });
}

bool AdsController::IsAdLocked()
{
    // Each handle is tested, not just the list's size, as one whose object is gone stays in the
    // list until the next lock or unlock.
    return std::ranges::any_of(GetState().adLockers, [](const auto& held) { return bool(held); });
}

const char* AdsController::ContextToString(AdContext context)
{
    return NamesOf(context).placement;
}

void AdsController::ToggleWarnings()
{
    showWarnings = !showWarnings;
}

AdsController::State::State() : lastAdTime(Clock::LocalNow()) {}

AdsController::State& AdsController::GetState()
{
    // Built on demand because State reads the clock: the first interstitial must wait out the
    // delay from this moment, and again from the first use after Reset.
    if (!state)
        state.emplace();
    return *state;
}

// The adventure level is the measure for every context, the classic ones included.
int AdsController::GetLevel()
{
    return Profile::adventure.data->currentLevel;
}

// The first objection found wins, and its text is used only for the warning. Pause and the two
// leave contexts have a waiting time and a level of their own in place of `minLevel`; the rest use
// `minLevel` alone.
std::optional<std::string> AdsController::FindObjection(AdContext context)
{
    // Must stay first: this call uses up the NotShowAfterPause mark, so the mark is spent on the
    // next request even if another rule would have refused it too.
    if (IsSkipAd())
        return "ad skipped after link open or in specific window";
    if (IsAlreadyShowing())
        return kAlreadyShowing;
    if (IsDelayConditionNotMet())
        return "pause ad delay not elapsed";

    const auto& rules = *Cfg::ads->interstitial;
    int threshold = rules.minLevel;
    if (context == AdContext::Pause) {
        // With `pauseSeconds` 30, a pause of 29 seconds is refused and one of 30 goes on to the
        // level check.
        if (AdsPauseBehaviour::GetPauseSeconds() < rules.pauseSeconds)
            return fmt::format("short pause. less than {}", rules.pauseSeconds);
        threshold = rules.pauseLevel;
    } else if (context == AdContext::LeaveAdventure || context == AdContext::LeaveClassic) {
        if (LevelController::GetLevelSeconds() < rules.leaveSeconds)
            return fmt::format("less than {} after level start", rules.leaveSeconds);
        threshold = rules.leaveLevel;
    }

    if (GetLevel() < threshold)
        return LevelTooLow(threshold);
    return std::nullopt;
}

bool AdsController::IsSkipAd()
{
    // The mark is cleared before the lock is looked at, so a request refused while locked spends
    // it as well.
    return std::exchange(GetState().notShowAdAfterPause, false) || IsAdLocked();
}

bool AdsController::IsAlreadyShowing()
{
    return GetState().isShowing;
}

bool AdsController::IsDelayConditionNotMet()
{
    // Applies to every context, not just Pause. With a `pauseDelay` of 60 and a last end at
    // 12:00:00, a request at 12:00:59 is refused and one at 12:01:00 passes. AddClamped keeps a
    // huge delay within the range of DateTime.
    const DateTime allowedFrom = GetState().lastAdTime.AddClamped(Seconds(Cfg::ads->interstitial->pauseDelay));
    return allowedFrom > Clock::LocalNow();
}

void AdsController::ShowingEnded(bool delaysInterstitials)
{
    // The delay counts from the end of an advertisement, not from its start.
    if (delaysInterstitials)
        GetState().lastAdTime = Clock::LocalNow();
    // `isShowing` outlives the advertisement by this tail, during which interstitials and revives
    // are still refused.
    DelayedCall::Once(&ShowingComplete, kShowingTail);
}

void AdsController::ShowingComplete()
{
    GetState().isShowing = false;
}

void AdsController::ReportNoAd(const Handler<>& cancelCallback)
{
    // A second alert is dropped, and its handler with it.
    if (UI::alertPanel.isShow)
        cancelCallback();
    else
        AlertPanel::Show(LangKey("#ad_failed_text"), LangKey("#ad_failed_header"), std::nullopt, cancelCallback);
}

void AdsController::Warn(AdDataType type, AdContext context, const std::string& message)
{
    if (showWarnings)
        Logs::ShowPopup(fmt::format("{}:{} {}", NameOf(type), NamesOf(context).name, message), {}, LogType::Warning);
}

} // namespace zelkor
