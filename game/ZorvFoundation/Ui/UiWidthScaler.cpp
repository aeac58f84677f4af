/*
 * Derives scale factors from the measured screen and fits an element to them once, in onStart. The
 * static functions read Device at each call, so a later measurement changes their results but not
 * an element already scaled.
 */
#include "ZorvFoundation/Ui/UiWidthScaler.h"

#include "ZorvFoundation/Utility/Device.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {
namespace {
// Before the first measurement every size reads as the design size, not as a division by 0.
float screenWidth() { return Device::screenWidth > 0 ? float(Device::screenWidth) : Device::DESIGN_WIDTH; }
float screenHeight() { return Device::screenHeight > 0 ? float(Device::screenHeight) : Device::DESIGN_HEIGHT; }
float screenAspect() { return screenWidth() / screenHeight(); }
} // namespace

float UiWidthScaler::WidthScale() { return screenWidth() / Device::DESIGN_WIDTH; }
float UiWidthScaler::HeightScale() { return screenHeight() / Device::DESIGN_HEIGHT; }
// A 1080 x 2400 screen has scales 1 and 1.25, giving 0.8.
float UiWidthScaler::WidthScaleAll() { return isNarrowScreen() ? WidthScale() / HeightScale() : 1.f; }

float UiWidthScaler::CanvasSizeDeltaX() {
    // A 2160 x 1920 screen has scales 2 and 1, so the canvas is 2160 wide.
    return WidthScale() <= HeightScale() ? Device::DESIGN_WIDTH : Device::DESIGN_WIDTH * WidthScale() / HeightScale();
}

float UiWidthScaler::CanvasSizeDeltaY() { return CanvasSizeDeltaX() / screenAspect(); }

void UiWidthScaler::onStart() {
    const float scale = WidthScaleAll();
    transform()->setLocalScale({scale, scale, scale});
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
        // Dividing by the scale cancels the shrinking: at 0.8, height 100 becomes 125 and still
        // covers 100.
        if (keepActualSizeY && isNarrowScreen())
            rect->setSizeWithCurrentAnchors(Engine::RectAxis::Vertical, rect->rect().height / scale);
        // The scale is 1 on a wide screen, so the width itself grows.
        if (keepActualSizeX && isWideScreen())
            rect->setSizeWithCurrentAnchors(Engine::RectAxis::Horizontal,
                                            rect->rect().width * WidthScale() / HeightScale());
    }
    setEnabled(false);
}

} // namespace Keldo
