/*
 * Logs the exception being handled by rethrowing it, which outside a catch block ends the program.
 */
#include "engine/base/Error.h"

#include "engine/base/Log.h"

namespace zelkor {

void LogCurrentException()
{
    try {
        throw;
    } catch (const std::exception& exception) {
        Log::Write(LogType::Exception, exception.what());
    } catch (...) {
        Log::Write(LogType::Exception, "unknown exception");
    }
}

} // namespace zelkor
