#pragma once
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {

// Runs one call-in of a component. One that throws is reported and the rest of the frame
// goes on, as engines do.
template <typename F> void guardedCallIn(Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::error(str(what, " of a component on '", c->name(), "' threw: ", e.what()));
    } catch (...) {
        Log::error(str(what, " of a component on '", c->name(), "' threw"));
    }
}

} // namespace Keldo::Engine
