/*
 * Resizes a rectangle to a target length along one axis and derives the other from its current
 * aspect, at start or a frame later.
 */
#include "ZorvFoundation/Ui/PreserveRectAspectWhileFittingSize.h"

#include "ZorvFoundation/Utility/Device.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

void PreserveRectAspectWhileFittingSize::onStart() {
    if (fitDelayed)
        startSequence(fitNextFrame());
    else
        fitSize();
}

Engine::Sequence PreserveRectAspectWhileFittingSize::fitNextFrame() {
    co_await Engine::nextFrame();
    fitSize();
}

void PreserveRectAspectWhileFittingSize::fitSize() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect) return;
    const Engine::Vec2 own = rect->rect().size();
    // An empty rectangle has no aspect to keep and would divide by zero, so it is left alone.
    if (own.x <= 0 || own.y <= 0) return;
    const float r = own.x / own.y;
    // With matchFromParent off, or no parent rectangle, the Device lengths are used.
    Engine::RectTransform* parent = matchFromParent ? rect->parentRect() : nullptr;
    Engine::Vec2 size;
    if (sizeToFit == FitAxis::Height) {
        const float h = parent ? parent->rect().height : Device::matchedHeightHeight;
        // A 200 by 100 rectangle has r = 2: a height of 300 gives 600 by 300, a width of 300 gives
        // 300 by 150.
        size = {r * h, h};
    } else {
        const float w = parent ? parent->rect().width : Device::matchedHeightWidth;
        size = {w, w / r};
    }
    rect->setSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, size.x);
    rect->setSizeWithCurrentAnchors(Engine::RectAxis::Vertical, size.y);
}

} // namespace Keldo
