#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

// Scales its object by the width scale when it starts: on top of its own scale (isRelative) or
// in place of it.
class WidthScaleBinder : public Engine::Component {
public:
    KELDO_CLONEABLE(WidthScaleBinder)
    WidthScaleBinder() = default;
    bool isRelative = false;
    void onStart() override;

protected:
    WidthScaleBinder(const WidthScaleBinder&) = default;
};

} // namespace Keldo
