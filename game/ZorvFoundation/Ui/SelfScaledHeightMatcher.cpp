/*
 * Waits one frame after the start, then resizes its rectangle once from the height and vertical
 * scale it reads at that moment.
 */
#include "ZorvFoundation/Ui/SelfScaledHeightMatcher.h"

#include "ZorvFoundation/Ui/UiWidthScaler.h"
#include "ZorvFoundation/Utility/Device.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

void SelfScaledHeightMatcher::onStart() { startSequence(matchNextFrame()); }

Engine::Sequence SelfScaledHeightMatcher::matchNextFrame() {
    co_await Engine::nextFrame();
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    const float s = transform()->localScale().y;
    // The scale divides the new height below, so a zero scale keeps the current height, as does a
    // transform without a rectangle.
    if (!rect || s == 0.f) co_return;
    const float hd = rect->rect().height;
    rect->setSizeWithCurrentAnchors(Engine::RectAxis::Vertical,
                                    (UiWidthScaler::CanvasSizeDeltaY() - Device::DESIGN_HEIGHT + s * (hd + Device::DESIGN_HEIGHT)) / s);
}

} // namespace Keldo
