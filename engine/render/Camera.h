#pragma once
#include "engine/core/Math.h"
#include "engine/core/DesignSize.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {

// An orthographic camera filling the design screen. It looks at its transform's world
// position (x, y) and turns with its rotation about z; `orthographicSize` is half the view
// height in world units, the width follows from the design aspect (1080 / 1920).
// Screen coordinates are design-screen ones: origin bottom-left, y up.
class Camera : public Component {
public:
    KELDO_CLONEABLE(Camera)

    void onEnable() override;
    void onDisable() override;

    float orthographicSize() const { return orthographicSize_; }
    // Sizes at or below 0 are refused with a log line.
    void setOrthographicSize(float size);
    static constexpr float aspect() { return kDesignWidth / kDesignHeight; }
    // Design pixels per world unit.
    float pixelsPerUnit() const;
    // Drawn over the whole screen before the world; fully transparent (the default) draws nothing.
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c) { backgroundColor_ = c; }

    Vec2 worldToScreen(Vec3 world) const;
    // The point on the plane z = 0 seen at `screen`.
    Vec3 screenToWorld(Vec2 screen) const;
    // Degrees counter-clockwise that the camera turns what it shows.
    float screenRotation() const;
    // The world rectangle in view (unrotated).
    Rect worldView() const;

    // The main camera of the running engine (Renderer::mainCamera), or null.
    static Camera* main();

private:
    float orthographicSize_ = 5;
    Color backgroundColor_ = Color::clear();
};

} // namespace Keldo::Engine
