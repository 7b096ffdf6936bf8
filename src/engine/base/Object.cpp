#include "engine/base/Object.h"

#include "engine/base/Error.h"

namespace zelkor {

const Object* WholeRun()
{
    static const Object* const owner = new Object;
    return owner;
}

void ThrowObjectGone()
{
    throw Error("The object is absent or has been destroyed");
}

} // namespace zelkor
