/*
 * Draws the figure of a skeleton into the canvas draw list and keeps drawnOnCanvas set on the
 * skeleton it was given.
 */
#include "engine/ui/SkeletonGraphic.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Keldo::Engine {

void SkeletonGraphic::setSkeleton(SkeletonAnimation* skeleton) {
    if (SkeletonAnimation* old = skeleton_.get(); old && old != skeleton) old->drawnOnCanvas = false;
    skeleton_ = Ref<SkeletonAnimation>(skeleton);
    if (skeleton) skeleton->drawnOnCanvas = true;
}

void SkeletonGraphic::draw(DrawList& out, const UiDrawContext& ctx) {
    SkeletonAnimation* skeleton = skeleton_.get();
    RectTransform* rt = rectTransform();
    if (!skeleton || !rt || !skeleton->gameObject()->activeInHierarchy()) return;
    const Color c = drawnColor(ctx.alpha);
    if (c.a <= 0) return;
    const Rect r = ctx.screenRect(*rt);
    // A root mirrored in x also flips the sign of the skeleton's lossy scale, so the two signs are
    // multiplied to cancel that: root -1 with skeleton -2 gives facing 1, root 1 with skeleton -2
    // gives -1.
    const float rootSide = ctx.canvasRoot && ctx.canvasRoot->lossyScale().x < 0 ? -1.f : 1.f;
    const float facing = skeleton->transform()->lossyScale().x * rootSide < 0 ? -1.f : 1.f;
    skeleton->drawFigure(out, {r.center().x, r.y}, r.height, facing, c.a);
}

void SkeletonGraphic::remapReferences(const CloneMap& map) {
    Graphic::remapReferences(map);
    skeleton_ = map.map(skeleton_);
}

} // namespace Keldo::Engine
