#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Keldo {

// Lets a template's buttons and events show a toast: the message for the game's usual 1.5 s.
// Nothing happens while there is no global canvas.
class ToastMessenger : public Engine::Component {
public:
    KELDO_CLONEABLE(ToastMessenger)
    ToastMessenger() = default;

    static constexpr float kLifeTime = 1.5f;

    void showToast(const std::string& message);

protected:
    ToastMessenger(const ToastMessenger&) = default;
};

} // namespace Keldo
