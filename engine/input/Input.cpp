/*
 * Folds the frame's events into flags that the rest of the frame polls. Apart from reset,
 * beginFrame alone writes the pointer and back-key state, so the getters give the same answers
 * until the next beginFrame.
 */
#include "engine/input/Input.h"

namespace Keldo::Engine {
namespace {
struct InputState {
    std::vector<InputEvent> events;
    bool down = false, pressed = false, released = false, back = false, multiTouch = true;
    bool textEntry = false, textBack = false;
    Vec2 position{};
};
InputState& st() {
    static InputState s;
    return s;
}
} // namespace

bool Input::getKeyDown(KeyCode key) { return key == KeyCode::Escape && st().back; }
bool Input::pointerDown() { return st().down; }
bool Input::pointerPressedThisFrame() { return st().pressed; }
bool Input::pointerReleasedThisFrame() { return st().released; }
Vec2 Input::pointerPosition() { return st().position; }
const std::vector<InputEvent>& Input::frameEvents() { return st().events; }
bool Input::multiTouchEnabled() { return st().multiTouch; }
void Input::setMultiTouchEnabled(bool enabled) { st().multiTouch = enabled; }

void Input::setTextEntry(bool on) { st().textEntry = on; }
bool Input::textEntry() { return st().textEntry; }
bool Input::textBackPressed() { return st().textBack; }

void Input::beginFrame(std::vector<InputEvent> events) {
    InputState& s = st();
    // down and position are left as they were, so a pointer held through a frame without events
    // still reads as held.
    s.pressed = s.released = s.back = s.textBack = false;
    // Down and Up in one frame leave pressed and released both true, with down false.
    for (const auto& e : events) {
        switch (e.type) {
        case InputEvent::Type::PointerDown: s.down = true; s.pressed = true; s.position = e.position; break;
        case InputEvent::Type::PointerMove: s.position = e.position; break;
        case InputEvent::Type::PointerUp: s.down = false; s.released = true; s.position = e.position; break;
        case InputEvent::Type::BackKey: (s.textEntry ? s.textBack : s.back) = true; break;
        default: break;
        }
    }
    // Moved last, since the loop above still reads the events.
    s.events = std::move(events);
}

void Input::reset() { st() = InputState{}; }

} // namespace Keldo::Engine
