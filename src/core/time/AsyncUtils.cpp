/*
 * Starts routines on one shared node under the scene root, made on first use and again if the old
 * one is gone.
 */
#include "core/time/AsyncUtils.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace zelkor {
namespace {

Handle<Node> instance;

} // namespace

void AsyncUtils::Init()
{
    if (!instance)
        instance = Scene::Root().AddChild("AsyncUtils");
}

RoutineHandle AsyncUtils::StartRoutine(Routine routine)
{
    Init();
    return zelkor::StartRoutine(instance.Get(), std::move(routine));
}

void AsyncUtils::StopRoutine(const RoutineHandle& routine)
{
    routine.Stop();
}

} // namespace zelkor
