/*
 * Takes the game from launch to its first usable state behind a progress bar. It waits for the ad
 * layer, then for the country, the remote config and a minimum time, with a time limit on each
 * wait. After that a chain of steps loads the configs, profile, controllers and language, one
 * scheduler pass apart, and closes the screen. The flags isInitAll and isExited let each wait end
 * only once, and an exception in a step turns the screen into a failure notice.
 */
#include "ui/startup/PreloaderPanel.h"

#include <algorithm>

#include "app/Cfg.h"
#include "app/Flags.h"
#include "app/abtests/RunTests.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/ProfileStats.h"
#include "app/startup/RemoteConfigManager.h"
#include "cheats/AllCheats.h"
#include "cheats/admin/Admin.h"
#include "core/logs/Logs.h"
#include "core/net/GeoInfoRequest.h"
#include "engine/services/Haptics.h"
#include "engine/text/Label.h"
#include "meta/puzzles/PuzzleManager.h"
#include "scheme/config/AdMediationSettingsData.h"
#include "scheme/config/FlagsConfigData.h"
#include "services/ads/AdMediation.h"
#include "services/stats/AnalyticsController.h"
#include "services/stats/ZelkorStats.h"
#include "ui/UI.h"
#include "ui/audio/SoundController.h"
#include "ui/components/ProgressBar.h"
#include "ui/lang/Lang.h"
#include "ui/lang/SwapFonts.h"

namespace zelkor {
namespace {

constexpr int kLogLines = 100;
constexpr int kWholeBar = 100;
/// How far the bar runs during each of the two waits.
constexpr int kAdsPercent = 25;
// Stays below the 90 that Next sets, so the bar does not run backwards.
constexpr int kGatheringPercent = 88;

/// Stores no choice: a new player's language can depend on the country, which is not known yet.
std::string LanguageSoFar()
{
    const std::string& stored = Profile::settings.data->language.OrEmpty();
    return std::ranges::count(ProfileSettings::availableLangs, stored) > 0 ? stored
                                                                           : Profile::settings.SelectDefaultLanguage();
}

} // namespace

// To be called while the exception is being handled, since it logs the current one. A live
// preloader shows the reason itself; otherwise the screen is opened with the reason as its first
// value.
void PreloaderPanel::ShowFailure(const std::exception& error)
{
    LogCurrentException();
    if (auto* shown = UI::preloaderPanel.As<PreloaderPanel>())
        shown->ShowReason(error.what());
    else
        UI::preloaderPanel.Show(std::string(error.what()));
}

void PreloaderPanel::OnShow(const PanelData& data)
{
    // A first value means that the screen was opened only to report a failure, so no loading
    // starts.
    if (const auto reason = data.Find<std::string>(0))
        return ShowReason(*reason);

    // Ahead of its own step, so that this screen speaks the language and its glyphs are made during the wait.
    Guarded([] {
        Lang::LoadLanguage(LanguageSoFar());
        SwapFonts::WhenLanguageChanged();
    });
    progress->SetProgress(0, kWholeBar, false);
    progress->SetProgress(kAdsPercent, kWholeBar, true);
    Run(&PreloaderPanel::StartAds);
}

void PreloaderPanel::ShowReason(const std::string& reason)
{
    // Setting both flags turns the timers and answers still under way into no-ops, so none of them
    // can resume loading behind the failure.
    isInitAll = isExited = true;
    loading->SetActive(false);
    failure->SetActive(true);
    failureReason->SetText(reason);
}

void PreloaderPanel::Run(Step step)
{
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        // Each step queues its successor as its last act, so one that throws also ends the chain.
        ShowFailure(error);
    }
}

void PreloaderPanel::RunNextPass(Step step, int percentDone)
{
    progress->SetProgress(percentDone, kWholeBar, false);
    DelayedCall::Once(this, [this, step] { Run(step); });
}

void PreloaderPanel::StartAds()
{
    // Queued before the ad layer starts, so loading goes on after maxLoadTime even if no answer
    // comes.
    DelayedCall::Once(
        this, [this] { Run(&PreloaderPanel::InitAll); }, std::chrono::seconds(maxLoadTime));
    AdMediation::Init(*JsonUtils::LoadResource<AdMediationSettingsData>(AdMediation::kSettingsPath), &WhenAdsReady);
}

void PreloaderPanel::WhenAdsReady()
{
    // An ad layer that answers after this screen has given up on it must still learn that ads were removed.
    const ProfileSettingsData& settings = *Profile::settings.data;
    // Ads are muted only when both are off: with music off and sound on, they stay audible.
    AdMediation::SetMuted(!settings.music && !settings.sound);
    AdMediation::SetDisabled(settings.adsDisabled);

    if (auto* shown = UI::preloaderPanel.As<PreloaderPanel>())
        shown->Run(&PreloaderPanel::InitAll);
}

void PreloaderPanel::InitAll()
{
    // Both the ad layer's answer and the time limit lead here; whichever comes second is dropped.
    if (std::exchange(isInitAll, true))
        return;

    progress->SetProgress(kGatheringPercent, kWholeBar, true);
    isCountryLoaded = !Profile::settings.data->country.IsNullOrEmpty();
    if (!isCountryLoaded)
        LoadCountry();
    RemoteConfigManager::Init({this, &PreloaderPanel::CheckAllReady});
    // Goes straight to Next rather than through CheckAllReady, so a missing country or remote
    // config cannot hold the start beyond this limit.
    DelayedCall::Once(this, &PreloaderPanel::Next, std::chrono::seconds(maxLoadTime));
    DelayedCall::Once(this, &PreloaderPanel::MinTimeElapsed, std::chrono::seconds(minLoadTime));
    CheckAllReady();
}

void PreloaderPanel::LoadCountry()
{
    const Handler<> whenNone(this, &PreloaderPanel::WhenCountryError);
    std::make_shared<GeoInfoRequest>()->Process(&WhenCountryReceived, whenNone, whenNone);
}

void PreloaderPanel::WhenCountryReceived(const GeoInfoResponse& response)
{
    // Kept even when this screen has closed since.
    if (response.data && response.data->country)
        Profile::settings.SetCountry(*response.data->country);

    if (auto* shown = UI::preloaderPanel.As<PreloaderPanel>()) {
        // Set even when the response names no country: the flag means that the wait is over, not
        // that a country is known.
        shown->isCountryLoaded = true;
        shown->CheckAllReady();
    }
}

void PreloaderPanel::WhenCountryError()
{
    isCountryLoaded = true;
    CheckAllReady();
}

void PreloaderPanel::MinTimeElapsed()
{
    minTimeElapsed = true;
    CheckAllReady();
}

void PreloaderPanel::CheckAllReady()
{
    // Several checks may pass and queue Next more than once; its exchange of isExited lets only
    // the first through.
    if (!isExited && minTimeElapsed && RemoteConfigManager::isReady && isCountryLoaded)
        DelayedCall::Once(this, &PreloaderPanel::Next);
}

void PreloaderPanel::Next()
{
    if (!std::exchange(isExited, true))
        RunNextPass(&PreloaderPanel::LoadConfigs, 90);
}

void PreloaderPanel::LoadConfigs()
{
    // Must come before the flags, which are filled from the loaded config. An absent flag config
    // counts as an empty list.
    Cfg::Init();
    Flags::data().Load(Cfg::flags.OrEmpty().list);
    RunNextPass(&PreloaderPanel::LoadProfile, 93);
}

void PreloaderPanel::LoadProfile()
{
    // Comes before the logs, whose debug setting is read from the profile.
    Profile::LoadLocal();
    Logs::Init(Profile::settings.data->debug, kLogLines);
    abtests::RunTests();
    Flags::data().LoadDebugFlags();
    RunNextPass(&PreloaderPanel::InitControllers, 96);
}

void PreloaderPanel::InitControllers()
{
    PuzzleManager::Init();
    AnalyticsController::Init();
    ZelkorStats::Init();
    RunNextPass(&PreloaderPanel::PrepareToStart, 98);
}

void PreloaderPanel::PrepareToStart()
{
    Lang::RegisterDefaultParsers();
    // Loads the language again, because OnShow chose one provisionally, before the country and the
    // loaded profile could have their say.
    Lang::LoadLanguage(Profile::settings.GetLanguage());
    SwapFonts::Init();

    const ProfileSettingsData& settings = *Profile::settings.data;
    Log::isEnabled = settings.logEnabled;
    SoundController::SetMusicMuted(!settings.music);
    SoundController::SetEffectsMuted(!settings.sound);
    Haptics::isEnabled = settings.haptics;

    // Loading the profile has counted this launch; only now is there a client to report it.
    Profile::stats.IncreaseSession(false);
    Admin::Init(&AllCheats::AddCheats);
    // Closing runs as a step like the others, so the bar is set to full one pass before the screen
    // goes.
    RunNextPass(&PreloaderPanel::Close, kWholeBar);
}

} // namespace zelkor
