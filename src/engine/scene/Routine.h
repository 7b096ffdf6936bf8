#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/Object.h"
#include "engine/io/Web.h"
#include "engine/time/TimeSpan.h"

namespace zelkor {

/// A coroutine that goes on from frame to frame. It does nothing until it is given to StartRoutine or awaited by
/// another routine. Take its parameters by value, and do not write it as a lambda that captures: both would dangle.
///
///     Routine Chest::Rattle() { co_await Wait(2s); Shake(); co_await NextFrame(); }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        TimeSpan wakeTime{};
        std::shared_ptr<const std::optional<WebResponse>> response;
        Routine* inner = nullptr;
        std::exception_ptr error;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Routine();

    /// Goes on if what it waits for has come. True once it has ended.
    bool Step();

    bool await_ready() { return Step(); }
    void await_suspend(Coroutine outer) { outer.promise().inner = this; }
    /// Throws what ended the routine, if anything did.
    void await_resume() const;

private:
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Waits for at least one frame and for this much of the scene's time.
class Wait : public std::suspend_always {
public:
    explicit Wait(TimeSpan span) : span(span) {}
    void await_suspend(Routine::Coroutine routine) const;

private:
    TimeSpan span;
};

inline Wait NextFrame()
{
    return Wait(TimeSpan::zero());
}

/// Sends a request and waits for its response.
class Send : public std::suspend_always {
public:
    explicit Send(const WebRequest& request);
    void await_suspend(Routine::Coroutine routine) const { routine.promise().response = response; }
    WebResponse await_resume() const { return std::move(**response); }

private:
    std::shared_ptr<std::optional<WebResponse>> response;
};

/// Names a routine that was started. It is harmless once that has ended.
class RoutineHandle {
public:
    bool IsRunning() const;
    void Stop() const;

    /// Gives every routine its turn. The engine calls it once a frame.
    static void StepAll();

private:
    struct Running;
    friend RoutineHandle StartRoutine(const Object* owner, Routine routine);

    std::weak_ptr<Running> running;
};

/// Runs the routine up to its first wait. It is never resumed once its owner is gone; an error ends it and is logged.
RoutineHandle StartRoutine(const Object* owner, Routine routine);

} // namespace zelkor
