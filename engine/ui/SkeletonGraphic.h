#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Keldo::Engine {

// A skeleton's figure drawn on a canvas: it stands on the bottom middle of the graphic's
// rectangle, as tall as the rectangle, in the pose of what the skeleton plays. The skeleton
// plays wherever it sits (often a child); while it is drawn here the camera leaves it out.
class SkeletonGraphic : public Graphic {
public:
    KELDO_CLONEABLE(SkeletonGraphic)
    SkeletonGraphic() { setRaycastTarget(false); }

    SkeletonAnimation* skeleton() const { return skeleton_.get(); }
    // The skeleton given before goes back to the camera.
    void setSkeleton(SkeletonAnimation* skeleton);

    void draw(DrawList& out, const UiDrawContext& ctx) override;
    void remapReferences(const CloneMap& map) override;

protected:
    SkeletonGraphic(const SkeletonGraphic&) = default;

private:
    Ref<SkeletonAnimation> skeleton_;
};

} // namespace Keldo::Engine
