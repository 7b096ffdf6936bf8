#include "engine/base/Object.h"

#include "engine/base/Error.h"

#include <utility>

namespace zelkor {

namespace {

// Never destructed, so that a static that names it in its own destructor still finds it.
Object* owner = new Object;

} // namespace

const Object* WholeRun()
{
    return owner;
}

void EndWholeRun()
{
    delete std::exchange(owner, new Object);
}

void ThrowObjectGone()
{
    throw Error("The object is absent or has been destroyed");
}

} // namespace zelkor
