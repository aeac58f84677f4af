/*
 * A one-shot effect whose end is timed by the global canvas, not by the copy itself, with the
 * caller's onComplete as the last step.
 */
#include "Game/Accessories/MetaDiscountCard.h"

#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace Keldo {

void MetaDiscountCard::showDiscountCard(std::function<void()> onComplete) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    Engine::Transform* parent = CanvasGlobal::instanceTransform();
    if (!canvas || !parent || !Engine::Templates::has(kTemplate)) {
        if (onComplete) onComplete();
        return;
    }
    Engine::GameObject* effect = Engine::Templates::instantiate(kTemplate, parent);
    // The copy may be destroyed before the delay ends, so the callback tests a Ref; onComplete
    // runs either way.
    Engine::Ref<Engine::GameObject> ref(effect);
    canvas->invoke(
        [ref, onComplete] {
            if (Engine::GameObject* e = ref.get()) Engine::destroy(e);
            if (onComplete) onComplete();
        },
        kSeconds);
}

} // namespace Keldo
