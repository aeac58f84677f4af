#pragma once

namespace Keldo::Engine {

class RectTransform;

// Lays out the tree under `root` at once: for the horizontal axis, then the vertical one, the
// sizes are gathered bottom-up (texts, layout elements, groups from their children) and applied
// top-down (content-size fitters size their own rectangle, groups place their children). Heights
// are gathered after widths are set, so wrapped texts measure at their final width.
void layoutNow(RectTransform* root);
// Every canvas.
void layoutNow();

} // namespace Keldo::Engine
