#pragma once

#include <memory>
#include <utility>

namespace zelkor {

template <class T>
class Handle;

/// The base of whatever can own a handler, a tween or a routine, or be remembered through a Handle. It is gone once it
/// is marked so or destructed. A copy is a different object: what named the original does not follow it.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { MarkGone(); }

    bool IsAlive() const { return *alive; }

protected:
    void MarkGone() { *alive = false; }
    /// Ends whatever named this object, as though it had been destructed and made again.
    void Renew()
    {
        MarkGone();
        alive = std::make_shared<bool>(true);
    }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// The owner that a static service names: it is gone only when the run is ended.
const Object* WholeRun();
/// Marks the run's owner gone, so that every handler, tween and routine that it owned leaves, and names a new one.
void EndWholeRun();

[[noreturn]] void ThrowObjectGone();

/// Remembers an object without owning it. It tests false once the object is gone, and using it then is an error.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object(object), alive(object ? static_cast<const Object*>(object)->alive : nullptr) {}
    Handle(T& object) : Handle(&object) {}

    /// The object, or null when there is none or it is gone.
    T* Get() const { return alive && *alive ? object : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!Get())
            ThrowObjectGone();
        return *object;
    }

    /// Two handles to one object stay equal after it is gone, and differ from a new object at the same address.
    bool operator==(const Handle& other) const { return alive == other.alive; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object = nullptr;
    std::shared_ptr<const bool> alive;
};

} // namespace zelkor
