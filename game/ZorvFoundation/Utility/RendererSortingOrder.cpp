/*
 * Looks up the renderer once, at creation, and compares before each write, so a setter runs only
 * when the renderer's layer or order differs from the wanted one.
 */
#include "ZorvFoundation/Utility/RendererSortingOrder.h"

namespace Keldo {

void RendererSortingOrder::onCreate() {
    renderer_ = getComponent<Engine::RenderComponent>();
    apply();
}

void RendererSortingOrder::update(float) { apply(); }

void RendererSortingOrder::apply() {
    Engine::RenderComponent* renderer = renderer_.get();
    if (!renderer || !updateEveryFrame) return;
    if (!layerName.empty() && renderer->sortingLayerName() != layerName) renderer->setSortingLayerName(layerName);
    if (renderer->sortingOrder() != order) renderer->setSortingOrder(order);
}

} // namespace Keldo
