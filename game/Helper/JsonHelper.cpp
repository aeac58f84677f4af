/*
 * Writes one error line for a failed decode, naming the wanted type in readable form.
 */
#include "Helper/JsonHelper.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace Keldo {

void JsonHelper::logDecodeFailure(const std::type_info& type, const char* message) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const char* name = status == 0 && readable ? readable.get() : type.name();
    Engine::Log::error(Engine::str("JsonHelper: cannot read ", name, " from JSON: ", message));
}

} // namespace Keldo
