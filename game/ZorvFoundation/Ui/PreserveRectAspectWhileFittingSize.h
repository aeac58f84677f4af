#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

enum class FitAxis { Width = 0, Height = 1 };

// Fits its rectangle along one axis to its parent (or the design height at the screen's aspect)
// and keeps its own aspect along the other; one frame after it starts when fitDelayed.
class PreserveRectAspectWhileFittingSize : public Engine::Component {
public:
    KELDO_CLONEABLE(PreserveRectAspectWhileFittingSize)
    PreserveRectAspectWhileFittingSize() = default;

    FitAxis sizeToFit = FitAxis::Width;
    bool fitDelayed = true;
    bool matchFromParent = true;

    void onStart() override;
    void fitSize();

protected:
    PreserveRectAspectWhileFittingSize(const PreserveRectAspectWhileFittingSize&) = default;

private:
    Engine::Sequence fitNextFrame();
};

} // namespace Keldo
