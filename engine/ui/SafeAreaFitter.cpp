/*
 * On enabling, and whenever apply() is called, the current safe area becomes the anchors; a plain
 * Transform is left alone.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Keldo::Engine {

void SafeAreaFitter::apply() {
    auto* rt = RectTransform::of(transform());
    if (!rt) return;
    Rect n = Canvas::normalizedSafeArea();
    rt->setAnchors(n.min(), n.max());
    rt->setSizeDelta({});
    rt->setAnchoredPosition({});
}

} // namespace Keldo::Engine
