#pragma once
#include <stdexcept>
#include <string>

namespace Keldo::Engine {
// Raised by KELDO_ASSERT: a programmer error, never a data or player error.
class AssertionFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
[[noreturn]] void assertionFailed(const char* condition, const std::string& why, const char* file, int line);
} // namespace Keldo::Engine

#define KELDO_ASSERT(cond, why)                                                     \
    do {                                                                            \
        if (!(cond)) ::Keldo::Engine::assertionFailed(#cond, (why), __FILE__, __LINE__); \
    } while (false)
