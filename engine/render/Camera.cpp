/*
 * Maps between world and design-screen coordinates and registers enabled cameras with the
 * Renderer. The mappings read a cached View, which refreshView rebuilds once the transform's world
 * version or the size no longer matches.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace Keldo::Engine {

namespace {
Vec2 turn(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
const Vec2 kScreenCentre{kDesignWidth / 2, kDesignHeight / 2};
} // namespace

void Camera::onEnable() { Renderer::addCamera(this); }
void Camera::onDisable() { Renderer::removeCamera(this); }

void Camera::setOrthographicSize(float size) {
    // Written as a negated test so that NaN is refused as well.
    if (!(size > 0)) {
        Log::error(str("camera '", name(), "': orthographic size ", size, " refused, it must be above 0"));
        return;
    }
    orthographicSize_ = size;
}

const Camera::View& Camera::refreshView() const {
    const Transform* t = transform();
    const uint32_t world = t->worldVersion();
    static uint64_t lastVersion = 0;
    View v;
    // Counting from 1 across all cameras leaves 0 to mean a view not yet computed.
    v.version = ++lastVersion;
    v.world = world;
    v.size = orthographicSize_;
    v.position = t->position().xy();
    const float z = t->worldZAngle();
    v.screenRotation = z == 0 ? 0 : -z;
    if (v.screenRotation != 0) {
        const float r = v.screenRotation * Mathf::Deg2Rad;
        v.cos = std::cos(r);
        v.sin = std::sin(r);
    }
    v.pixelsPerUnit = kDesignHeight / (2 * orthographicSize_);
    view_ = v;
    return view_;
}

Vec3 Camera::screenToWorld(Vec2 screen) const {
    const View& v = view();
    // Undoes worldToScreen in reverse order: recentre, unscale, then turn back. With size 5 there
    // are 192 pixels per unit, so the top centre (540, 1920) lies 5 units above an unturned
    // camera.
    Vec2 d = turn((screen - kScreenCentre) / v.pixelsPerUnit, -v.screenRotation);
    return Vec3(v.position + d);
}

Rect Camera::worldView() const {
    float h = 2 * orthographicSize_, w = h * aspect();
    Vec2 p = view().position;
    return {p.x - w / 2, p.y - h / 2, w, h};
}

Camera* Camera::main() { return Renderer::exists() ? Renderer::instance().mainCamera() : nullptr; }

} // namespace Keldo::Engine
