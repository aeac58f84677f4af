/*
 * Turns an image into at most one draw command per call, or none when it is invisible or off the
 * canvas. The rectangle and colour are settled first, then the rotation relative to the canvas
 * root decides the path: an upright image without a sprite becomes a plain filled rectangle, and
 * the rest becomes a sprite command carrying fill, slicing and scroll.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Keldo::Engine {

namespace {
// Wholly outside the canvas, so nothing of it would show.
bool offCanvas(const Rect& r, const RectTransform& root) {
    const Rect area = root.rect();
    return r.xMax() < 0 || r.x > area.width || r.yMax() < 0 || r.y > area.height;
}
} // namespace

void Image::draw(DrawList& out, const UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = drawnColor(ctx.alpha);
    if (c.a <= 0) return;
    Rect r = ctx.screenRect(*rt);
    float rotation = 0;
    if (ctx.canvasRoot && rt->rotation() != ctx.canvasRoot->rotation()) {
        rotation = rt->worldZAngle() - ctx.canvasRoot->worldZAngle();
        // Brings the difference back to the short way round: 350 against a root at 10 gives 340,
        // which becomes -20.
        if (rotation > 180) rotation -= 360;
        if (rotation < -180) rotation += 360;
        if (std::fabs(rotation) > 0.01f) {
            Vec3 s = rt->lossyScale(), rs = ctx.canvasRoot->lossyScale();
            Rect local = rt->rect();
            Vec2 size{rs.x != 0 ? local.width * s.x / rs.x : 0, rs.y != 0 ? local.height * s.y / rs.y : 0};
            Vec2 centre = r.center();
            // A turned image is sent as its unturned rectangle about the same centre, with the
            // angle carried separately in the command.
            r = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
        } else {
            rotation = 0;
        }
    }
    // The test is only for upright images, since r does not cover the corners of a turned one.
    if (rotation == 0 && ctx.canvasRoot && offCanvas(r, *ctx.canvasRoot)) return;
    if (sprite_.empty() && rotation == 0) {
        if (type_ == Type::Filled && fillAmount_ < 1) {
            // Without a sprite the rectangle itself is shortened; Radial shrinks the width here,
            // as Horizontal does.
            if (fillMethod_ == FillMethod::Vertical) r.height *= fillAmount_;
            else r.width *= fillAmount_;
        }
        out.fillRect(r, c);
        return;
    }
    DrawCommand& cmd = out.emplace(DrawCommand::Kind::Sprite, r, c);
    if (sprite_.empty()) cmd.text.assign("white");
    else cmd.text.assign(sprite_);
    cmd.rotation = rotation;
    cmd.sliced = type_ == Type::Sliced;
    cmd.textureOffset = textureOffset_;
    if (type_ == Type::Filled) {
        cmd.fill = fillAmount_;
        cmd.fillMethod = fillMethod_ == FillMethod::Vertical  ? DrawCommand::FillMethod::Vertical
                         : fillMethod_ == FillMethod::Radial ? DrawCommand::FillMethod::Radial
                                                             : DrawCommand::FillMethod::Horizontal;
    }
}

} // namespace Keldo::Engine
