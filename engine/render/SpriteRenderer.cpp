/*
 * Draws a sprite in two steps: place() works out the screen rectangle, rotation and mirroring and
 * keeps them in placed_, and render() reuses them until the view version, the transform's world
 * version or the size differs. Colour, fill, flips and the sprite name are read afresh on each
 * draw, so changing them needs no new placement.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/DesignSize.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Keldo::Engine {

Rect SpriteRenderer::worldBounds() const {
    Vec3 p = transform()->position(), s = transform()->lossyScale();
    float w = size_.x * std::abs(s.x), h = size_.y * std::abs(s.y);
    return {p.x - w / 2, p.y - h / 2, w, h};
}

void SpriteRenderer::place(const Camera::View& view, uint32_t world) {
    const Transform* t = transform();
    Placement& p = placed_;
    p.view = view.version;
    p.world = world;
    p.size = size_;
    // Set before the early returns, so a sprite that is off the screen or has no area is
    // remembered as hidden until one of the three keys above changes.
    p.shown = false;
    Vec3 s = t->lossyScale();
    float ppu = view.pixelsPerUnit;
    float w = size_.x * std::abs(s.x) * ppu, h = size_.y * std::abs(s.y) * ppu;
    if (w <= 0 || h <= 0) return;
    Vec2 c = Camera::worldToScreen(view, t->position());
    // Off the screen whatever its rotation (the half diagonal reaches every corner): not drawn.
    // A centre on the screen passes that test whatever the reach, so only the others pay the root.
    const bool centreOnScreen = c.x >= 0 && c.x <= kDesignWidth && c.y >= 0 && c.y <= kDesignHeight;
    if (!centreOnScreen) {
        // A 60 by 80 sprite has a reach of 50: centred at x = -40 it is kept, at x = -60 it is
        // dropped.
        const float reach = 0.5f * std::sqrt(w * w + h * h);
        if (c.x + reach < 0 || c.x - reach > kDesignWidth || c.y + reach < 0 || c.y - reach > kDesignHeight) return;
    }
    p.shown = true;
    p.rect = {c.x - w / 2, c.y - h / 2, w, h};
    p.rotation = t->worldZAngle() + view.screenRotation;
    p.mirrorX = s.x < 0;
    p.mirrorY = s.y < 0;
}

void SpriteRenderer::render(DrawList& out, const Camera* camera) {
    if (!camera || sprite_.empty()) return;
    const Camera::View& view = camera->view();
    const uint32_t world = transform()->worldVersion();
    if (placed_.view != view.version || placed_.world != world || placed_.size != size_) place(view, world);
    if (!placed_.shown) return;
    DrawCommand& d = out.emplace(DrawCommand::Kind::Sprite, placed_.rect, tinted(color_));
    d.text.assign(sprite_);
    d.rotation = placed_.rotation;
    d.fill = fillAmount_;
    d.fillMethod = fillMethod_;
    // Two mirrorings cancel out: flipX on a negative x scale draws the picture unflipped.
    d.flipX = flipX_ != placed_.mirrorX;
    d.flipY = flipY_ != placed_.mirrorY;
    d.sliced = drawMode_ == DrawMode::Sliced;
    d.textureOffset = textureOffset_;
}

} // namespace Keldo::Engine
