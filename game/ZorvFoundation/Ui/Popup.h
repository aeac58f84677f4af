#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace Keldo {

// The base of the game's popups, as far as the player-data helpers use it: closing, and a one-shot
// call-back after the close.
class Popup : public Engine::Component {
public:
    KELDO_CLONEABLE(Popup)
    Popup() = default;

    // Runs once after the next close has completed, then is dropped.
    void setOnClosedListener(std::function<void()> action);
    // Switches the popup's object off, then runs the on-closed listener.
    void close();

private:
    std::function<void()> onClosed_;
};

} // namespace Keldo
