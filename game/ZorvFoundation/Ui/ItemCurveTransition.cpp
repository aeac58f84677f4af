/*
 * Finds the nested layers of a flying icon at creation, leaving a layer null where the hierarchy
 * has no child for it.
 */
#include "ZorvFoundation/Ui/ItemCurveTransition.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

void ItemCurveTransition::onCreate() {
    Engine::Transform* root = transform();
    if (!jumpLayer && root->childCount() > 0) jumpLayer = Engine::Ref<Engine::Transform>(root->child(0));
    Engine::Transform* jump = jumpLayer.get();
    // Depends on the jump layer found just above, so the order matters.
    if (!iconLayer && jump && jump->childCount() > 0) iconLayer = Engine::Ref<Engine::Transform>(jump->child(0));
}

void ItemCurveTransition::remapReferences(const Engine::CloneMap& map) {
    jumpLayer = map.map(jumpLayer);
    iconLayer = map.map(iconLayer);
}

} // namespace Keldo
