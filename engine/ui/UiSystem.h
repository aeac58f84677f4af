#pragma once
#include <vector>

namespace Keldo::Engine {

class Canvas;
class LayoutGroup;
class RectTransform;

// The UI's per-engine part: the live canvases (for drawing order and the pointer), the layout
// pass of the layout phase, and the UI's pointer raycaster. Made on first use and freed with
// the engine; every call is safe with no engine.
//
// Layout phase, each frame: canvases are placed; what was marked dirty since the last pass (a
// rectangle's size or anchors, a text, a layout setting, an element switched on or off, a
// layout group whose children changed) is laid out once (layoutNow): the layout subtree of each
// marked element (the element, or the highest of the unbroken line of layout groups above it,
// whose sizes hang on it), or every canvas after an unplaced mark. Local positions need no pass
// of their own: a rectangle keeps its tree in step with the anchored positions as they change.
class UiSystem {
public:
    // Everything is laid out again.
    static void markLayoutDirty();
    // What hangs on `element` is laid out again (everything when it is null).
    static void markLayoutDirty(const RectTransform* element);
    static bool layoutDirty();

    static void addCanvas(Canvas* canvas);
    static void removeCanvas(Canvas* canvas);
    // Root canvases, lowest first in drawing order (the pointer goes to the last first).
    static std::vector<Canvas*> canvases();

    static void addLayoutGroup(LayoutGroup* group);
    static void removeLayoutGroup(LayoutGroup* group);

    // While a layout pass runs, the sizes it sets do not mark the layout dirty again.
    static bool layoutRunning();
    static void setLayoutRunning(bool running);

    // Runs the layout phase's work now (tests and tools).
    static void runLayoutPhase();
    static void ensure();
};

} // namespace Keldo::Engine
