/*
 * Gives the rectangle Device's matched width and height once, at creation; an object without a
 * RectTransform is left alone.
 */
#include "ZorvFoundation/Ui/CanvasWorldFitter.h"

#include "ZorvFoundation/Utility/Device.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

void CanvasWorldFitter::onCreate() {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform()))
        rect->setSizeDelta({Device::matchedHeightWidth, Device::matchedHeightHeight});
}

} // namespace Keldo
