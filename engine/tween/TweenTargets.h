#pragma once
#include "engine/core/Math.h"

namespace Keldo::Engine {

// What fade and colour tweens drive. Implemented by the UI's graphics and groups; the
// implementer must also be an Object (a component), so that a tween can tell when it is gone.
class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;
};

} // namespace Keldo::Engine
