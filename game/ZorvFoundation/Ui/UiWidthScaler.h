#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

// Scales a rectangle of the interface to the screen's width. WidthScaleAll is
// (screen width / 1080) / (screen height / 1920) on a screen narrower than the design, else 1.
class UiWidthScaler : public Engine::Component {
public:
    inline static float WidthScaleAll = 1.f;
};

} // namespace Keldo
