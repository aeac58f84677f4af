#pragma once
#include "engine/core/Object.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {

class Camera;
class RectTransform;
class Graphic;

// The root of a UI tree, drawn over the world, canvases in order of sortingOrder (then the
// order they were switched on). Its rectangle is the 1080 x 1920 design screen whatever the
// real screen; scaleFactor says how many real pixels one design unit takes (1 headless).
// With a render camera, the canvas root is placed in the world so that it fills that camera's
// view (so world positions of UI elements and of world objects seen by that camera agree);
// without one, UI world coordinates are design-screen coordinates.
// Below the root, sibling order is draw order: later siblings are drawn over earlier ones and
// take the pointer first. A canvas under another canvas is drawn as part of the outer one.
// The object needs a RectTransform (GameObject::makeWith<RectTransform>).
class Canvas : public Component, public Renderable {
public:
    KELDO_CLONEABLE(Canvas)
    Canvas() { addTraits(kTraitCanvas); }

    bool screenSpace() const override { return true; }
    int sortingOrder() const override { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    Camera* worldCamera() const;
    void setWorldCamera(Camera* camera);

    float scaleFactor() const;
    // The screen's safe area in design coordinates, and as fractions of the screen.
    static Rect safeArea();
    static Rect normalizedSafeArea();

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();

    // Canvas-root (design-screen) point <-> world point, through the canvas's placement.
    Vec2 worldToCanvas(Vec3 world) const;
    Vec3 canvasToWorld(Vec2 point) const;

    void render(DrawList& out, const Camera* camera) override;
    // The topmost graphic under `point` (canvas-root coordinates) that takes the pointer, or null.
    Graphic* raycast(Vec2 point) const;

    // Puts the root over the design screen (or its camera's view). The UI does it every frame.
    void place();

    void onEnable() override;
    void onDisable() override;
    void remapReferences(const CloneMap& map) override;

protected:
    Canvas(const Canvas&) = default;

private:
    int sortingOrder_ = 0;
    Ref<Camera> worldCamera_;
};

} // namespace Keldo::Engine

namespace Keldo::Engine {
// A design-screen point (as pointer events give it) in `rt`'s local space, through the canvas it
// lies under (design screen = world when it has none).
Vec2 screenToLocalPoint(const RectTransform& rt, Vec2 screenPoint);
} // namespace Keldo::Engine
