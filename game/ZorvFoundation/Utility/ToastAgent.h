#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Keldo {

// Shows a message as a 1.5 s toast through the global canvas, when it exists.
class ToastAgent : public Engine::Component {
public:
    KELDO_CLONEABLE(ToastAgent)
    ToastAgent() = default;

    void show(const std::string& message);

protected:
    ToastAgent(const ToastAgent&) = default;
};

} // namespace Keldo
