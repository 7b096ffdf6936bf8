#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/base/Handler.h"

namespace zelkor {

/// The ordered listeners behind a Signal or a Bus. A fire walks the live list, so its handlers may add and remove
/// listeners, fire again, or destruct the list: nobody is passed over and nobody is called twice.
template <class Tag, class... Args>
class ListenerList : public Object {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    ~ListenerList() override { EndWalks(); }

    bool IsDisposed() const { return isDisposed; }

    bool HasListeners() const
    {
        for (const auto& listener : handlers) {
            if (listener.action)
                return true;
        }
        return false;
    }

    /// Also ends any fire in progress.
    void RemoveAll()
    {
        EndWalks();
        std::exchange(handlers, {});
    }

    /// Removes every listener, and refuses all later adds and fires.
    void Dispose()
    {
        RemoveAll();
        isDisposed = true;
    }

protected:
    enum class Place { Front, Back };
    enum class Calls { One, All };

    struct SignalHandler {
        Handler<Args...> action;
        /// A listener without a tag takes every fire.
        std::optional<Tag> tag;
        bool once = false;
    };

    /// Does nothing when `isSame` holds for a listener that is already there.
    template <class Test>
    void AddInternal(const SignalHandler& listener, Place place, Test isSame)
    {
        if (!listener.action || isDisposed)
            return;

        // Owners do not unsubscribe, so a list that is seldom fired would otherwise only grow.
        RemoveIf([](const SignalHandler& known) { return !known.action; });
        for (const auto& known : handlers) {
            if (isSame(known))
                return;
        }

        const bool callFirst = place == Place::Front;
        handlers.insert(callFirst ? handlers.begin() : handlers.end(), listener);
        for (Walk* walk = walks; walk && callFirst; walk = walk->outer)
            ++walk->next;
    }

    template <class Test>
    void RemoveIf(Test test)
    {
        for (std::size_t index = 0; index < handlers.size();) {
            if (test(handlers[index]))
                TakeAt(index);
            else
                ++index;
        }
    }

    void FireInternal(const std::optional<Tag>& tag, Args... args)
    {
        Walk walk(this);
        while (walk.list && walk.next < handlers.size()) {
            const std::size_t index = walk.next++;
            const SignalHandler& listener = handlers[index];
            if (!listener.action)
                TakeAt(index);
            else if (listener.tag && listener.tag != tag)
                continue;
            else if (listener.once)
                TakeAt(index)(args...);
            else
                listener.action(args...);
        }
    }

private:
    /// The position of one fire in progress. Nested fires form a chain on the stack.
    struct Walk {
        explicit Walk(ListenerList* list) : list(list), outer(std::exchange(list->walks, this)) {}
        Walk(const Walk&) = delete;
        ~Walk()
        {
            if (list)
                list->walks = outer;
        }

        /// Null once the fire must end; the list may then be gone.
        ListenerList* list;
        Walk* outer;
        std::size_t next = 0;
    };

    void EndWalks()
    {
        for (; walks; walks = walks->outer)
            walks->list = nullptr;
    }

    Handler<Args...> TakeAt(std::size_t index)
    {
        auto action = std::move(handlers[index].action);
        handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(index));
        for (Walk* walk = walks; walk; walk = walk->outer) {
            if (index < walk->next)
                --walk->next;
        }
        return action;
    }

    std::vector<SignalHandler> handlers;
    Walk* walks = nullptr;
    bool isDisposed = false;
};

} // namespace zelkor
