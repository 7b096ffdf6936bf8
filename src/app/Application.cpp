#include "app/Application.h"

#include "core/time/DelayedCall.h"
#include "core/time/Ticker.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace zelkor {

Application& Application::Launch()
{
    Node& node = Scene::Root().AddChild("Application").Stretch();
    auto& application = node.Add<Application>();
    application.panelsRoot = &node.AddChild("Panels").Stretch();
    return application;
}

void Application::OnStart()
{
    instance = this;
    DelayedCall::Every(&Ticker::TickSecond, 1s);
    isFirstSession = !Preferences::Get().HasKey("tutorial");
    // TODO: the rest of the start-up (settings, server client, attribution, preloader, StartGame) and `sounds`.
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
