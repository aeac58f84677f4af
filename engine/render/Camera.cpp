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
    if (!(size > 0)) {
        Log::error(str("camera '", name(), "': orthographic size ", size, " refused, it must be above 0"));
        return;
    }
    orthographicSize_ = size;
}

float Camera::pixelsPerUnit() const { return kDesignHeight / (2 * orthographicSize_); }

float Camera::screenRotation() const {
    float z = transform()->rotation().zAngle();
    return z == 0 ? 0 : -z;
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    Vec2 d = world.xy() - transform()->position().xy();
    return kScreenCentre + turn(d, screenRotation()) * pixelsPerUnit();
}

Vec3 Camera::screenToWorld(Vec2 screen) const {
    Vec2 d = turn((screen - kScreenCentre) / pixelsPerUnit(), -screenRotation());
    return Vec3(transform()->position().xy() + d);
}

Rect Camera::worldView() const {
    float h = 2 * orthographicSize_, w = h * aspect();
    Vec2 p = transform()->position().xy();
    return {p.x - w / 2, p.y - h / 2, w, h};
}

Camera* Camera::main() { return Renderer::exists() ? Renderer::instance().mainCamera() : nullptr; }

} // namespace Keldo::Engine
