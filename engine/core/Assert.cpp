/*
 * Logs a failed KELDO_ASSERT before throwing, so the message gets out even where a caller swallows
 * the exception.
 */
#include "engine/core/Assert.h"

#include "engine/core/Log.h"

namespace Keldo::Engine {
void assertionFailed(const char* condition, const std::string& why, const char* file, int line) {
    std::string message = str(file, ":", line, ": assertion '", condition, "' failed: ", why);
    Log::error(message);
    throw AssertionFailure(message);
}
} // namespace Keldo::Engine
