/*
 * Turns a component's state and its node's into guarded hook calls: OnCreate once, OnEnable and
 * OnDisable on each change, OnStart just before the first OnFrame.
 */
#include "engine/scene/Component.h"

#include "engine/base/Error.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace zelkor {

void Component::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    UpdateRunning();
}

void Component::Create()
{
    if (isCreated || !IsAlive())
        return;
    isCreated = true;
    Guarded([this] { OnCreate(); });
}

void Component::UpdateRunning()
{
    const bool shouldRun = isCreated && isEnabled && IsAlive() && node->isAwake && node->IsActiveInScene();
    if (shouldRun == isRunning)
        return;

    isRunning = shouldRun;
    if (isRunning && wantsFrames && !isInFrameList)
        Scene::AddToFrameList(*this);
    Guarded([this] { isRunning ? OnEnable() : OnDisable(); });
}

void Component::RunFrame()
{
    if (isRunning && !isStarted) {
        isStarted = true;
        Guarded([this] { OnStart(); });
    }
    // Asked again, because OnStart may have disabled the component or destroyed its node.
    if (isRunning)
        Guarded([this] { OnFrame(); });
}

} // namespace zelkor
