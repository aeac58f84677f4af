#include "Game/Accessories/MetaDiscountCard.h"

#include "Game/Accessories/VfxReward.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace Keldo {

void MetaDiscountCard::showDiscountCard(std::function<void()> onComplete) {
    Engine::Transform* parent = CanvasGlobal::instanceTransform();
    if (!parent || !Engine::Templates::has(kTemplate)) {
        if (onComplete) onComplete();
        return;
    }
    Engine::GameObject* effect = Engine::Templates::instantiate(kTemplate, parent);
    if (auto* vfx = effect->getComponent<VfxBonusDiscountCard>()) {
        vfx->startAnim(std::move(onComplete));
        return;
    }
    Engine::destroy(effect);
    if (onComplete) onComplete();
}

} // namespace Keldo
