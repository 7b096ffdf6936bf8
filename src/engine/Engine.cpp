#include "engine/Engine.h"

#include "engine/input/Input.h"
#include "engine/io/Web.h"
#include "engine/layout/Layout.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace zelkor {
namespace {

bool isPaused = false;

} // namespace

void Engine::Update(TimeSpan step)
{
    Scene::BeginFrame(step);
    Input::Dispatch();
    Web::Get().Poll();
    Scene::RunFrameHooks();
    RoutineHandle::StepAll();
    Tween::AdvanceAll(Scene::DeltaTime());
    Layout::ApplyAll();
    Scene::EndFrame();
}

void Engine::SetPaused(bool paused)
{
    if (std::exchange(isPaused, paused) == paused)
        return;
    if (paused)
        Input::Cancel();
    Scene::RunPauseHooks(paused);
    Layout::ApplyAll();
}

bool Engine::IsPaused()
{
    return isPaused;
}

void Engine::Close()
{
    if (!isPaused)
        return SetPaused(true);
    // A paused host still takes web answers, and their handlers may have changed what the pause wrote.
    Scene::RunAfterPauseHooks();
}

} // namespace zelkor
