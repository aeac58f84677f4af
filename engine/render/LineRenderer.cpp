/*
 * Holds the points of a polyline behind index checks and draws it as one screen segment between
 * each pair of neighbouring points, with thickness and tinted colour worked out once per draw.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Keldo::Engine {

void LineRenderer::setPosition(int index, Vec3 p) {
    if (index < 0 || index >= positionCount()) {
        Log::error(str("line '", name(), "': position ", index, " is outside its ", positionCount(), " points"));
        return;
    }
    positions_[size_t(index)] = p;
}

Vec3 LineRenderer::position(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::error(str("line '", name(), "': position ", index, " is outside its ", positionCount(), " points"));
        return {};
    }
    return positions_[size_t(index)];
}

void LineRenderer::render(DrawList& out, const Camera* camera) {
    if (!camera || positions_.size() < 2) return;
    const float thickness = width_ * camera->pixelsPerUnit();
    const Color c = tinted(color_);
    // Local points go through the transform at draw time, so the line follows its object without
    // its stored points changing.
    auto screen = [&](Vec3 p) { return camera->worldToScreen(useWorldSpace_ ? p : transform()->transformPoint(p)); };
    // Each projected point is kept as the start of the next segment: 4 points take 4 projections
    // and give 3 lines.
    Vec2 prev = screen(positions_[0]);
    for (size_t i = 1; i < positions_.size(); ++i) {
        Vec2 next = screen(positions_[i]);
        out.line(prev, next, c, thickness);
        prev = next;
    }
}

} // namespace Keldo::Engine
