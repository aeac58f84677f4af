/*
 * Picks a size once at start from UiWidthScaler's narrow and wide checks and writes it to the
 * object's rectangle.
 */
#include "ZorvFoundation/Ui/ScaledSizeFitter.h"

#include "ZorvFoundation/Ui/UiWidthScaler.h"
#include "ZorvFoundation/Utility/Device.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

void ScaledSizeFitter::onStart() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect) return;
    Engine::Vec2 size;
    // Only one side departs from the design size: on a narrow screen a WidthScaleAll of 0.8 makes
    // the height 1.25 times the design height.
    if (UiWidthScaler::isNarrowScreen())
        size = {Device::DESIGN_WIDTH, Device::DESIGN_HEIGHT / UiWidthScaler::WidthScaleAll()};
    else if (UiWidthScaler::isWideScreen())
        size = {Device::DESIGN_WIDTH * UiWidthScaler::WidthScale() / UiWidthScaler::HeightScale(), Device::DESIGN_HEIGHT};
    else
        return;
    rect->setSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, size.x);
    rect->setSizeWithCurrentAnchors(Engine::RectAxis::Vertical, size.y);
}

} // namespace Keldo
