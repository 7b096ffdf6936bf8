/*
 * Builds the game's shared generator on the first call for it.
 */
#include "core/math/RNG.h"

#include "core/math/DefaultRNG.h"

namespace zelkor {

IRNG& RNG::GetGenerator()
{
    static DefaultRNG defaultRNG;
    return defaultRNG;
}

} // namespace zelkor
