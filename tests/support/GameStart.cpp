// The part of the driver that needs the whole game. It stands apart so that the rest links with the engine alone.
#include <fmt/format.h>

#include "app/Application.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "core/math/RNG.h"
#include "scheme/profile/ProfileSettingsData.h"
#include "support/Driver.h"
#include "support/GameData.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

void SeedSettings(const std::string& language, bool debug)
{
    Nullable<ProfileSettingsData> settings;
    try {
        settings = JsonUtils::LoadPref<ProfileSettingsData>("settings");
    } catch (const Error&) {
        // A damaged text is the game's to deal with.
        return;
    }
    // Tests and the gallery read the log's messages and warnings too.
    settings.OrCreate().logEnabled = true;
    settings->debug |= debug;
    if (!language.empty())
        settings->language = language;
    JsonUtils::SavePref("settings", *settings);
}

} // namespace

Driver& Driver::Start()
{
    return BeginStart().FinishStart({});
}

Driver& Driver::StartWith(const StartOptions& options)
{
    SeedProfile({options.level, options.items, options.tutorialDone, options.pastEventsStarted});
    return BeginStart(options).FinishStart(options.prepare);
}

Driver& Driver::BeginStart(const StartOptions& options)
{
    SeedSettings(options.language.empty() ? language : options.language, options.debug);
    RNG::GetGenerator().SetSeed(options.seed);
    Application::LaunchGame();
    return Frame();
}

Driver& Driver::FinishStart(const std::function<void()>& prepare)
{
    const auto hasFailed = [&] { return Sees("PreloaderPanel/failure"); };
    WaitUntil([&] { return !UI::preloaderPanel.isShow || hasFailed(); });
    if (prepare && !hasFailed())
        prepare();
    Frame();
    if (hasFailed() || !Application::isStarted)
        throw Error("The start-up failed: {}", fmt::join(host.TakeErrors(), "; "));
    return *this;
}

int Driver::Items(std::string_view item)
{
    return Profile::items.GetCount(item);
}

} // namespace zelkor
