#pragma once
#include "engine/scene/Component.h"
#include "ZorvFoundation/Utility/BackPressListener.h"

namespace Keldo {

// Hands the back key (Escape) to the newest listener of one process-wide stack. One object
// carrying this behaviour runs the check each frame; the start-up object carries it.
//
// Listeners register while enabled and unregister when disabled. A listener that is an engine
// object and is freed while still listed (the engine shutting down) is dropped unheard.
class BackPressHandler : public Engine::Component {
public:
    static constexpr bool BACK_PRESS_ENABLED = true;
    static constexpr bool BACK_PRESS_DISABLED = false;

    static void addListener(BackPressListener* listener);
    static void removeListener(BackPressListener* listener);
    // Calls the newest listener; removes it when it reports the key handled.
    static void onBackPress();

    static bool isListening(const BackPressListener* listener);
    static int listenerCount();

    void update(float dt) override;
};

} // namespace Keldo
