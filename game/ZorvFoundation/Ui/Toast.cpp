#include "ZorvFoundation/Ui/Toast.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

void Toast::show(const std::string& message, float seconds) {
    text = message;
    lifeTime = seconds;
    transform()->setAsLastSibling();
    gameObject()->setActive(true);
    Engine::Log::info(Engine::str("Toast: ", message));
}

} // namespace Keldo
