#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

// Sizes its rectangle, at creation, to the design height at the screen's aspect.
class CanvasWorldFitter : public Engine::Component {
public:
    KELDO_CLONEABLE(CanvasWorldFitter)
    CanvasWorldFitter() = default;
    void onCreate() override;

protected:
    CanvasWorldFitter(const CanvasWorldFitter&) = default;
};

} // namespace Keldo
