#pragma once

#include "app/Application.h"
#include "core/time/Ticker.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace zelkor {

/// Stands in for the entry object's clockwork, so that a screen or a widget can run without the game starting up.
class BareStage : public Component {
public:
    /// Builds the scene with its screen layer and its sound, and loads nothing. Returns a node under all screens.
    static Node& Launch()
    {
        Node& floor = Scene::Root().AddChild("BareStage");
        floor.Add<BareStage>();
        Application::Launch().SetEnabled(false);
        DelayedCall::Every(&Ticker::TickSecond, 1s);
        return floor;
    }

private:
    void OnFrame() override
    {
        DelayedCall::Tick();
        Ticker::Tick(Seconds(Scene::DeltaTime()));
    }
};

} // namespace zelkor
