#pragma once

#include <coroutine>
#include <utility>

namespace zelkor {

class TutorialAction;

/// The body of a tutorial step: a coroutine that acts on the screens, and yields each thing that it has to wait for.
class [[nodiscard]] TutorialScript {
public:
    struct promise_type {
        TutorialScript get_return_object() { return TutorialScript(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always yield_value(TutorialAction& action)
        {
            yielded = &action;
            return {};
        }

        TutorialAction* yielded = nullptr;
    };

    TutorialScript(TutorialScript&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}

    ~TutorialScript()
    {
        if (coroutine)
            coroutine.destroy();
    }

    /// Runs up to the next wait. Null once the script has ended.
    TutorialAction* Advance()
    {
        if (!coroutine.done())
            coroutine.resume();
        return std::exchange(coroutine.promise().yielded, nullptr);
    }

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit TutorialScript(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

} // namespace zelkor
