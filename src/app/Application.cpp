#include "app/Application.h"

#include "core/time/DelayedCall.h"
#include "core/time/Ticker.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "ui/audio/SoundCfg.h"
#include "ui/audio/SoundController.h"
#include "ui/graphics/CanvasAutoscaler.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {

Application& Application::Launch()
{
    Scene::Root().Add<CanvasAutoscaler>();
    Node& node = Scene::Root().AddChild("Application").Stretch();
    auto& application = node.Add<Application>();
    application.panelsRoot = &node.AddChild("Panels").Stretch();
    application.sounds = std::make_shared<SoundCfg>();
    instance = &application;

    Node& screens = application.panelsRoot->AddChild("Screens");
    screens.SetAnchors({0.5f, 0}, {0.5f, 1}).SetExtraSize({Scene::kDesignSize.x, 0}).Add<PanelManager>();
    node.AddChild("Sound").Add<SoundController>();
    return application;
}

SoundCfg& Application::snd()
{
    if (!instance)
        throw Error("There are no sounds before the launch");
    return *instance->sounds;
}

void Application::OnStart()
{
    DelayedCall::Every(&Ticker::TickSecond, 1s);
    isFirstSession = !Preferences::Get().HasKey("tutorial");
    // TODO: the rest of the start-up (settings, server client, attribution, preloader, StartGame).
}

void Application::OnFrame()
{
    DelayedCall::Tick();
    Ticker::Tick(Seconds(Scene::DeltaTime()));
}

void Application::AfterPause()
{
    // TODO: first write the profile modules whose deferred save is still pending.
    Preferences::Get().Flush();
}

} // namespace zelkor
