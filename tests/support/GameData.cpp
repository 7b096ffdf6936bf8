/*
 * Turns the description of a player into stored preference records, then brings the game's static
 * state up from them without a screen. The started events and the past promotion are worked out
 * from the configuration, so an override of it has to come before the seeding. Loading then reads
 * what was stored, in an order where later steps build on earlier ones.
 */
#include "support/GameData.h"

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/Flags.h"
#include "app/abtests/RunTests.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "engine/time/Clock.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/EventsConfigData.h"
#include "scheme/config/FlagsConfigData.h"
#include "scheme/profile/AdventureProgressData.h"
#include "scheme/profile/ProfileItemsData.h"
#include "scheme/profile/ProfileSettingsData.h"
#include "scheme/profile/ProfileStatsData.h"
#include "scheme/profile/TutorialData.h"
#include "scheme/profile/features/ProfileWheelData.h"
#include "scheme/profile/features/PuzzleProgressData.h"

namespace zelkor {
namespace {

void SeedEventsUpTo(int level)
{
    const auto configured = JsonUtils::FromRemoteOrConfig<EventsConfigData>("events", "Configs");
    ProfileEventsData events;
    ProfileStatsData stats;
    for (const EventConfigData& event : *configured->list) {
        // An event that asks for exactly this level counts as started: at level 30, one for 30 is
        // listed and one for 31 is not.
        if (event.requirements->level > level)
            continue;
        events.started->push_back(*event.id);
        stats.shownLightningTip |= event.id == "openLightning";
        stats.shownBoostersTip |= event.id == "openRotator";
        stats.shownWarehouseTip |= event.id == "openWarehouse";
    }
    JsonUtils::SavePref("events", events);
    JsonUtils::SavePref("stats", stats);
}

/// The remove-ads promotion has just ended, so it is days until the next.
void SeedPastPromotion(int level)
{
    const auto ads = JsonUtils::FromRemoteOrConfig<AdsConfigData>("ads", "Configs");
    if (level < ads->adsPromo->minLevel)
        return;

    // Loaded and changed, not built anew, so that the other settings survive.
    auto settings = JsonUtils::LoadPref<ProfileSettingsData>("settings").OrEmpty();
    // A promotion of 24 hours gets a start 86400 seconds back, which puts its end at this moment.
    settings.adsPromoStarted = Clock::UtcNow() - Seconds(ads->adsPromo->durationHours * 3600);
    JsonUtils::SavePref("settings", settings);
}

} // namespace

void SeedProfile(const ProfileSeed& seed)
{
    JsonUtils::SavePref("adventure", AdventureProgressData{.currentLevel = seed.level});
    JsonUtils::SavePref("storage", ProfileItemsData{.storage = seed.items});
    JsonUtils::SavePref("puzzle", PuzzleProgressData{.freezed = true});
    if (seed.tutorialDone)
        JsonUtils::SavePref("tutorial", TutorialData{.completed = true, .sideTips = ~0});
    if (seed.pastEventsStarted) {
        SeedEventsUpTo(seed.level);
        SeedPastPromotion(seed.level);
        JsonUtils::SavePref("wheel", ProfileWheelData{.shownDate = Clock::UtcNow()});
    }
}

void LoadGameData()
{
    // SeedProfile stores no such key when the tutorial is not done, which makes the session count
    // as the first.
    Application::isFirstSession = !Preferences::Get().HasKey("tutorial");
    Profile::LoadSettings();
    Cfg::Init();
    // The flags come out of Cfg, which has to be set up first.
    Flags::data().Load(Cfg::flags.OrEmpty().list);
    Profile::LoadLocal();
    abtests::RunTests();
    Flags::data().LoadDebugFlags();
    Profile::events.InitCalendar();
}

} // namespace zelkor
