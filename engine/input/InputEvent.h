#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Keldo::Engine {

// One event of the platform, as the backend (or a test) hands it to the frame loop.
struct InputEvent {
    // Text: typed characters (UTF-8 in `text`); TextBackspace and TextSubmit: the keys that delete
    // the last character and end the entry. All three reach only a focused input field.
    enum class Type { PointerDown, PointerMove, PointerUp, BackKey, Quit, FocusLost, FocusGained, Paused, Resumed, Text, TextBackspace, TextSubmit };
    Type type = Type::PointerMove;
    Vec2 position{}; // design coordinates, origin bottom-left
    std::string text{};
};

} // namespace Keldo::Engine
