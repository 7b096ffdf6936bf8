/*
 * Resumes coroutines against the scene's clock. StartRoutine adds a routine to one shared list and
 * steps it at once; StepAll then gives every entry a turn and drops those whose owner is gone.
 * Handles hold weak pointers, so they keep no routine alive.
 */
#include "engine/scene/Routine.h"

#include <vector>

#include "engine/base/Error.h"
#include "engine/scene/Scene.h"

namespace zelkor {
namespace {

/// Never the present time, so that a routine started early in a frame is not resumed later in the same one.
TimeSpan Earliest(TimeSpan wait)
{
    return Scene::Time() + std::max(wait, TimeSpan(1));
}

} // namespace

Routine::~Routine()
{
    if (coroutine)
        coroutine.destroy();
}

bool Routine::Step()
{
    promise_type& state = coroutine.promise();
    // The inner routine is tested last, because stepping it runs its code. With the clock at 5 s,
    // Wait(2s) blocks until 7 s.
    if (Scene::Time() < state.wakeTime || (state.response && !*state.response) || (state.inner && !state.inner->Step()))
        return false;

    // Cleared before resuming, because the body may set new ones at its next co_await.
    state.response = nullptr;
    state.inner = nullptr;
    coroutine.resume();
    return coroutine.done();
}

void Routine::await_resume() const
{
    if (coroutine.promise().error)
        std::rethrow_exception(coroutine.promise().error);
}

void Wait::await_suspend(Routine::Coroutine routine) const
{
    routine.promise().wakeTime = Earliest(span);
}

Send::Send(const WebRequest& request) : response(std::make_shared<std::optional<WebResponse>>())
{
    // The callback shares ownership of the slot, so an answer may come after the routine is
    // destroyed.
    Web::Get().Send(request, {WholeRun(), [slot = response](const WebResponse& answer) { *slot = answer; }});
}

struct RoutineHandle::Running {
    static auto& All()
    {
        static auto& all = *new std::vector<std::shared_ptr<Running>>;
        return all;
    }

    void Step()
    {
        if (!owner || !routine.Step())
            return;
        owner = {};
        Guarded([this] { routine.await_resume(); });
    }

    /// Cleared when the routine ends or is stopped.
    Handle<const Object> owner;
    Routine routine;
};

bool RoutineHandle::IsRunning() const
{
    const auto entry = running.lock();
    return entry && entry->owner;
}

void RoutineHandle::Stop() const
{
    if (const auto entry = running.lock())
        entry->owner = {};
}

void RoutineHandle::StepAll()
{
    auto& all = Running::All();
    // By index, because a step may start routines and so grow the list.
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->Step();
    std::erase_if(all, [](const auto& entry) { return !entry->owner; });
}

RoutineHandle StartRoutine(const Object* owner, Routine routine)
{
    using Running = RoutineHandle::Running;
    // A copy, not a reference: the first step may start other routines and move the list's
    // storage.
    const auto entry = Running::All().emplace_back(new Running{owner, std::move(routine)});
    entry->Step();

    RoutineHandle handle;
    handle.running = entry;
    return handle;
}

} // namespace zelkor
