#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Handler.h"
#include "engine/time/DateTime.h"
#include "services/ads/AdContext.h"

namespace zelkor {

enum class AdDataType;

/// The one place that decides whether an advertisement is shown. Whatever happens, exactly one of the caller's
/// handlers runs, so nobody waits for an advertisement that does not come. Any handler may be empty.
class AdsController {
public:
    /// True when one has started. `finishCallback` runs at once on a refusal, else on the pass after the end.
    static bool ShowInterstitial(AdContext context, const Handler<>& finishCallback = {});

    /// `finishCallback` runs when the reward was earned. With nothing to show, an alert says so, and closing it runs
    /// `cancelCallback`.
    static bool ShowRewarded(AdContext context, const Handler<>& finishCallback, const Handler<>& cancelCallback = {});

    /// On a refusal both have run `cancelCallback`.
    static bool CanRevive(AdContext context, const Handler<>& cancelCallback = {});
    static bool ShowRevive(AdContext context, const Handler<>& finishCallback, const Handler<>& cancelCallback = {});

    /// Refuses the next interstitial. Called just before the game sends the player elsewhere.
    static void NotShowAfterPause();

    /// No interstitial shows while any locker is held. One that is gone holds nothing.
    static void LockAdShowing(const Object* locker);
    static void UnlockAdShowing(const Object* locker);
    static bool IsAdLocked();

    /// The placement text that the network is given.
    static const char* ContextToString(AdContext context);

    /// Whether each refusal shows its reason in a debug pop-up.
    static void ToggleWarnings();
    static inline bool showWarnings = false;

    /// Forgets the advertisements shown and the locks, as before the rules were first used.
    static void Reset() { state.reset(); }

private:
    struct State {
        State();

        /// In local time. It begins as the moment at which the rules are first used.
        DateTime lastAdTime;
        bool notShowAdAfterPause = false;
        /// From the start of an advertisement until a little after its end.
        bool isShowing = false;
        std::vector<Handle<const Object>> adLockers;
    };

    static inline std::optional<State> state;
    static State& GetState();
    static int GetLevel();

    /// Why no interstitial may show; nothing when one may.
    static std::optional<std::string> FindObjection(AdContext context);
    static bool IsSkipAd();
    static bool IsAlreadyShowing();
    static bool IsDelayConditionNotMet();

    static void ShowingEnded(bool delaysInterstitials);
    static void ShowingComplete();
    static void ReportNoAd(const Handler<>& cancelCallback);
    static void Warn(AdDataType type, AdContext context, const std::string& message);
};

} // namespace zelkor
