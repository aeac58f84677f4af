#pragma once
#include "engine/scene/Component.h"

namespace Keldo::Engine {

// Clips what is drawn below its object to its rectangle, and keeps the pointer from hitting
// anything below it outside that rectangle (a scroll view's viewport).
class RectMask : public Component {
public:
    KELDO_CLONEABLE(RectMask)
    RectMask() { addTraits(kTraitRectMask); }

protected:
    RectMask(const RectMask&) = default;
};

} // namespace Keldo::Engine
