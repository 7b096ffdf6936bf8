#include "engine/base/Object.h"

#include "engine/base/Error.h"

#include <utility>

namespace zelkor {

namespace {

// Made at the first call, so that whatever is built during another file's static start-up finds it; and never
// destructed, so that a static that names it in its own destructor still finds it.
Object*& Owner()
{
    static Object* owner = new Object;
    return owner;
}

} // namespace

const Object* WholeRun()
{
    return Owner();
}

void EndWholeRun()
{
    delete std::exchange(Owner(), new Object);
}

void ThrowObjectGone()
{
    throw Error("The object is absent or has been destroyed");
}

} // namespace zelkor
