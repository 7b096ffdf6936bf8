/*
 * Throws for Nullable; the type's name is spelled as the implementation chooses.
 */
#include "core/values/Nullable.h"

#include "engine/base/Error.h"

namespace zelkor {

void FailOnNull(const std::type_info& type)
{
    throw Error("A value is null where it is needed (type {})", type.name());
}

} // namespace zelkor
