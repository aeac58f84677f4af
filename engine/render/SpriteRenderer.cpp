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

void SpriteRenderer::render(DrawList& out, const Camera* camera) {
    if (!camera || sprite_.empty()) return;
    Vec3 s = transform()->lossyScale();
    float ppu = camera->pixelsPerUnit();
    float w = size_.x * std::abs(s.x) * ppu, h = size_.y * std::abs(s.y) * ppu;
    if (w <= 0 || h <= 0) return;
    Vec2 c = camera->worldToScreen(transform()->position());
    // Off the screen whatever its rotation (the half diagonal reaches every corner): not drawn.
    const float reach = 0.5f * std::sqrt(w * w + h * h);
    if (c.x + reach < 0 || c.x - reach > kDesignWidth || c.y + reach < 0 || c.y - reach > kDesignHeight) return;
    DrawCommand& d = out.emplace(DrawCommand::Kind::Sprite, {c.x - w / 2, c.y - h / 2, w, h}, tinted(color_));
    d.text.assign(sprite_);
    d.rotation = transform()->rotation().zAngle() + camera->screenRotation();
    d.fill = fillAmount_;
    d.fillMethod = fillMethod_;
    d.flipX = flipX_ != (s.x < 0);
    d.flipY = flipY_ != (s.y < 0);
    d.sliced = drawMode_ == DrawMode::Sliced;
    d.textureOffset = textureOffset_;
}

} // namespace Keldo::Engine
