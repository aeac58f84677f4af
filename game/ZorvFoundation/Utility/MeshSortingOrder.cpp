/*
 * Looks the renderer up once at creation, then compares both settings each frame and writes only
 * those that differ.
 */
#include "ZorvFoundation/Utility/MeshSortingOrder.h"

namespace Keldo {

void MeshSortingOrder::onCreate() {
    meshRenderer_ = getComponent<Engine::RenderComponent>();
    if (!meshRenderer_) return;
    meshRenderer_->setSortingLayerName(layerName);
    meshRenderer_->setSortingOrder(order);
}

void MeshSortingOrder::update(float) {
    Engine::RenderComponent* renderer = meshRenderer_.get();
    // Without a renderer at creation this stays idle, as the lookup is not repeated.
    if (!renderer) return;
    if (renderer->sortingLayerName() != layerName) renderer->setSortingLayerName(layerName);
    if (renderer->sortingOrder() != order) renderer->setSortingOrder(order);
}

} // namespace Keldo
