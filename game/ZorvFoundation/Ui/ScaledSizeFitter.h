#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

// Sizes its rectangle, when it starts, to the design screen stretched to the screen's aspect:
// taller on a narrow screen, wider on a wide one; left alone at the design aspect.
class ScaledSizeFitter : public Engine::Component {
public:
    KELDO_CLONEABLE(ScaledSizeFitter)
    ScaledSizeFitter() = default;
    void onStart() override;

protected:
    ScaledSizeFitter(const ScaledSizeFitter&) = default;
};

} // namespace Keldo
