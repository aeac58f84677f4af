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
    float pixelsPerUnit() const { return view().pixelsPerUnit; }
    // Drawn over the whole screen before the world; fully transparent (the default) draws nothing.
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c) { backgroundColor_ = c; }

    Vec2 worldToScreen(Vec3 world) const { return worldToScreen(view(), world); }
    // The point on the plane z = 0 seen at `screen`.
    Vec3 screenToWorld(Vec2 screen) const;
    // Degrees counter-clockwise that the camera turns what it shows.
    float screenRotation() const { return view().screenRotation; }
    // The world rectangle in view (unrotated).
    Rect worldView() const;

    // The main camera of the running engine (Renderer::mainCamera), or null.
    static Camera* main();

    // Changes whenever what the camera shows moves, turns or zooms; never the same for two
    // cameras, so a value derived from the view and stored with it is current while it is.
    uint64_t viewVersion() const { return view().version; }

    // What every mapping reads, found again only when the transform's world values or the
    // size changed. A copy finds its own. A drawable placing itself reads it once (each read
    // checks the camera's transform) and maps through it.
    struct View {
        uint64_t version = 0;
        uint32_t world = 0; // the transform's world version
        float size = 0;
        Vec2 position;
        float screenRotation = 0;
        float cos = 1, sin = 0; // of the screen rotation
        float pixelsPerUnit = 1;
    };
    const View& view() const {
        const bool current = view_.version != 0 && view_.world == transform()->worldVersion() && view_.size == orthographicSize_;
        return current ? view_ : refreshView();
    }
    static Vec2 worldToScreen(const View& v, Vec3 world) {
        Vec2 d = world.xy() - v.position;
        if (v.screenRotation != 0) d = {d.x * v.cos - d.y * v.sin, d.x * v.sin + d.y * v.cos};
        return Vec2{kDesignWidth / 2, kDesignHeight / 2} + d * v.pixelsPerUnit;
    }

    Camera() = default;

private:
    Camera(const Camera& o)
        : Component(o), orthographicSize_(o.orthographicSize_), backgroundColor_(o.backgroundColor_) {}
    const View& refreshView() const;

    float orthographicSize_ = 5;
    Color backgroundColor_ = Color::clear();
    mutable View view_;
};

} // namespace Keldo::Engine
