/*
 * Applies the factor once: at 0.8, an object scaled 0.5 ends at 0.4 if relative, else at 0.8.
 */
#include "ZorvFoundation/Ui/WidthScaleBinder.h"

#include "ZorvFoundation/Ui/UiWidthScaler.h"
#include "engine/scene/Transform.h"

namespace Keldo {

void WidthScaleBinder::onStart() {
    const float s = UiWidthScaler::WidthScaleAll();
    transform()->setLocalScale(isRelative ? transform()->localScale() * s : Engine::Vec3{s, s, s});
}

} // namespace Keldo
