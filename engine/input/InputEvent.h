#pragma once
#include "engine/core/Math.h"

namespace Keldo::Engine {

// One event of the platform, as the backend (or a test) hands it to the frame loop.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, BackKey, Quit, FocusLost, FocusGained, Paused, Resumed };
    Type type = Type::PointerMove;
    Vec2 position{}; // design coordinates, origin bottom-left
};

} // namespace Keldo::Engine
