/*
 * Fails a request for a missing resource, logging the same message that it throws.
 */
#include "core/utils/AssetsUtils.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace zelkor {

void AssetsUtils::ReportMissing(std::string_view path)
{
    const Error error("Resource {} not found!", path);
    Log::Warning("{}", error.what());
    throw error;
}

} // namespace zelkor
