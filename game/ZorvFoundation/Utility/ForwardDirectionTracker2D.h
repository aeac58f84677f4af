#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

// A marker without settings or behaviour.
class ForwardDirectionTracker2D : public Engine::Component {
public:
    KELDO_CLONEABLE(ForwardDirectionTracker2D)
    ForwardDirectionTracker2D() = default;

protected:
    ForwardDirectionTracker2D(const ForwardDirectionTracker2D&) = default;
};

} // namespace Keldo
