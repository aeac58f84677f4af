#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

// Bound to a button's click: the manager's button click, when there is a manager.
class ButtonSoundAgent : public Engine::Component {
public:
    KELDO_CLONEABLE(ButtonSoundAgent)
    ButtonSoundAgent() = default;

    void play();

protected:
    ButtonSoundAgent(const ButtonSoundAgent&) = default;
};

} // namespace Keldo
