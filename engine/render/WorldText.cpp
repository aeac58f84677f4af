#include "engine/render/WorldText.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Keldo::Engine {

void WorldText::render(DrawList& out, const Camera* camera) {
    if (!camera || text_.empty()) return;
    Vec3 s = transform()->lossyScale();
    const Camera::View& view = camera->view();
    float ppu = view.pixelsPerUnit;
    float px = fontSize_ * std::abs(s.y) * ppu;
    if (px <= 0) return;
    Vec2 c = Camera::worldToScreen(view, transform()->position());
    const int align = alignment_ == Alignment::Left ? 0 : alignment_ == Alignment::Right ? 2 : 1;
    Rect box;
    bool wrap = boxSize_.x > 0 && boxSize_.y > 0;
    if (wrap) {
        float w = boxSize_.x * std::abs(s.x) * ppu, h = boxSize_.y * std::abs(s.y) * ppu;
        box = {c.x - w / 2, c.y - h / 2, w, h};
    } else {
        // Wide enough for any run; the alignment decides which edge sits on the position.
        const float w = 4 * kDesignWidth, h = px * 1.5f;
        float x = align == 0 ? c.x : align == 2 ? c.x - w : c.x - w / 2;
        box = {x, c.y - h / 2, w, h};
    }
    // Built in place: its text takes the storage of an earlier frame's.
    DrawCommand& d = out.emplace(DrawCommand::Kind::Text, box, tinted(color_));
    d.text.assign(text_);
    d.fontSize = px;
    d.align = align;
    d.wrap = wrap;
}

} // namespace Keldo::Engine
