/*
 * Builds the scene at launch, then brings the game up in stages that each wait for the one before.
 * LaunchGame builds the nodes and sets a flag, OnStart reads that flag and runs StartUp, and
 * StartUp hands over to StartGame when the preloader closes. From then on OnFrame drives the
 * delayed calls and the ticker, and AfterPause writes the profile.
 */
#include "app/Application.h"

#include "app/Flags.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileSettings.h"
#include "core/logs/Logs.h"
#include "core/net/InternetChecker.h"
#include "core/net/Secrets.h"
#include "core/net/Server.h"
#include "core/time/DelayedCall.h"
#include "core/time/Ticker.h"
#include "core/utils/AssetsUtils.h"
#include "core/utils/PlatformUtils.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Device.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/starfall/StarfallManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "services/ads/AdsController.h"
#include "services/ads/AdsPauseBehaviour.h"
#include "services/stats/AttributionController.h"
#include "services/stats/records/SessionRecords.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/audio/SoundController.h"
#include "ui/dialogs/SavingAlert.h"
#include "ui/graphics/CanvasAutoscaler.h"
#include "ui/lang/Lang.h"
#include "ui/panels/PanelManager.h"
#include "ui/startup/PreloaderPanel.h"

namespace zelkor {
namespace {

void AddRequestHeaders(WebRequest& request)
{
    request.headers.emplace_back("X-App-Version", Device::Get().Facts().appVersion);
    request.headers.emplace_back("X-App-Language", Lang::GetCode());
    request.headers.emplace_back("X-App-Platform", PlatformUtils::GetName());
}

std::shared_ptr<Server> MakeApiServer()
{
    auto server = std::make_shared<Server>();
    server->baseUrl = Deployment::current.apiServer;
    server->SetSuccessCodes({200});
    server->logEnabled = Profile::settings.data->debug;
    // The function is stored, not its result, so the language code is read when headers are made
    // and not here.
    server->headersFactory = &AddRequestHeaders;
    return server;
}

} // namespace

Application& Application::Launch()
{
    Scene::Root().Add<CanvasAutoscaler>();
    Node& node = Scene::Root().AddChild("Application").Stretch();
    auto& application = node.Add<Application>();
    application.panelsRoot = &node.AddChild("Panels").Stretch();
    application.sounds = std::make_shared<SoundCfg>();
    // Set only once `sounds` is filled, since snd() checks the instance but not the pointer inside
    // it.
    instance = &application;

    Node& screens = application.panelsRoot->AddChild("Screens");
    // Both horizontal anchors sit at 0.5, so the width comes from the extra size alone, while the
    // vertical anchors 0 and 1 follow the parent's height.
    screens.SetAnchors({0.5f, 0}, {0.5f, 1}).SetExtraSize({Scene::kDesignSize.x, 0}).Add<PanelManager>();
    node.AddChild("Sound").Add<SoundController>();
    return application;
}

void Application::LaunchGame()
{
    Application& application = Launch();
    // OnStart reads this with the next frame, so setting it after Launch has returned is still in
    // time.
    application.startsGame = true;
    application.GetNode().Add<AdsPauseBehaviour>();
    application.GetNode().Add<SavingAlert>();
}

SoundCfg& Application::snd()
{
    if (!instance)
        throw Error("There are no sounds before the launch");
    return *instance->sounds;
}

void Application::OpenURL(const std::string& url)
{
    if (Logs::isActive)
        Log::Message("OpenUrl {}", HideSecrets(url));
    // Told before the link opens, since the pause may follow at once.
    AdsController::NotShowAfterPause();
    Device::Get().OpenUrl(url);
}

void Application::MailTo(std::string_view email, std::string_view subject, std::string_view body)
{
    OpenURL(fmt::format("mailto:{}?subject={}&body={}", email, MyEscapeURL(subject), MyEscapeURL(body)));
}

void Application::OpenStoreLink()
{
    OpenURL("market://details?id=" + Deployment::current.storePackageId);
}

std::string Application::MyEscapeURL(std::string_view text)
{
    constexpr std::string_view kReserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    std::string escaped;
    for (const char character : text) {
        // Plain char may be signed, and a byte such as 0xc3 would then be negative in the
        // comparisons and in the hex format.
        const auto byte = static_cast<unsigned char>(character);
        // Works byte by byte: "a b&c" gives "a%20b%26c", and a letter of two UTF-8 bytes becomes
        // two escapes.
        if (byte <= ' ' || byte > '~' || kReserved.find(character) != std::string_view::npos)
            escaped += fmt::format("%{:02x}", byte);
        else
            escaped += character;
    }
    return escaped;
}

void Application::ToggleDebug()
{
    Profile::settings.ToggleDebug();
    // Read back after the flip, so that the log follows the saved value.
    Logs::SetActive(Profile::settings.data->debug);
}

void Application::Quit()
{
    Profile::Flush();
    Device::Get().Quit();
}

std::set<std::string> Application::DeletablePreferences()
{
    return {std::string(Flags::kSettingsPath)};
}

void Application::OnStart()
{
    // The one-second tick is itself a delayed call, so it advances only while OnFrame pumps the
    // scheduler.
    DelayedCall::Every(&Ticker::TickSecond, 1s);
    // Asked before StartUp, because the tutorial may save its key later in this run.
    isFirstSession = !Preferences::Get().HasKey("tutorial");
    if (startsGame)
        StartUp();
}

void Application::StartUp()
{
    AssetsUtils::GetAsset<Template>("UI/Logs").Instantiate(GetNode());
    // The settings must be loaded before MakeApiServer, which reads the debug mode from them.
    Profile::LoadSettings();
    Server::SetDefault(MakeApiServer());
    AttributionController::Init();
    UI::preloaderPanel.Show();
    UI::preloaderPanel.onClosed.Once(&StartGame);
}

void Application::StartGame()
{
    // When one of the Init calls throws, isStarted stays false and the preloader shows the error
    // instead of the menu.
    try {
        InternetChecker::Init();
        Profile::events.InitCalendar();
        AvatarsManager::Init();
        StarfallManager::Init();
        isStarted = true;
        ZelkorStats::Send(VisitStatEvent());
        if (!TutorialManager::Start())
            UI::mainMenuPanel.Show();
        // A new player has no reason to pause during the tutorial, and a save that cannot be written must be told
        // while there is still time to make room, not at the close.
        Profile::Flush();
    } catch (const std::exception& error) {
        PreloaderPanel::ShowFailure(error);
    }
}

void Application::OnFrame()
{
    DelayedCall::Tick();
    Ticker::Tick(Seconds(Scene::DeltaTime()));
}

void Application::AfterPause()
{
    // The system may end a paused app without another call, so this is the last sure moment to
    // save.
    Profile::Flush();
}

} // namespace zelkor
