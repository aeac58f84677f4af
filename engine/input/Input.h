#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace Keldo::Engine {

enum class KeyCode { Escape };

// Polled input state of the current frame; the mouse acts as the single touch, Escape as
// the back key. Events of a frame are applied in the input phase, first thing.
class Input {
public:
    static bool getKeyDown(KeyCode key);
    static bool pointerDown();            // held
    static bool pointerPressedThisFrame();
    static bool pointerReleasedThisFrame();
    static Vec2 pointerPosition();
    static const std::vector<InputEvent>& frameEvents();
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);

    // Text entry, held by the focused input field. While it is held, the frame's back key leaves
    // the field (textBackPressed) instead of reaching the game (getKeyDown is false), and the
    // backend asks the platform for text events.
    static void setTextEntry(bool on);
    static bool textEntry();
    static bool textBackPressed();

    // Engine only.
    static void beginFrame(std::vector<InputEvent> events);
    static void reset();
};

} // namespace Keldo::Engine
