#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

// One frame after it starts, stretches its height so that, at its own vertical scale, it spans
// the canvas height the screen adds over the design height.
class SelfScaledHeightMatcher : public Engine::Component {
public:
    KELDO_CLONEABLE(SelfScaledHeightMatcher)
    SelfScaledHeightMatcher() = default;
    void onStart() override;

protected:
    SelfScaledHeightMatcher(const SelfScaledHeightMatcher&) = default;

private:
    Engine::Sequence matchNextFrame();
};

} // namespace Keldo
