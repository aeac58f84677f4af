#pragma once
#include "engine/scene/Component.h"

#include <functional>

namespace Keldo {

// A short step tutorial laid over the screen; its root object is a template opened by name.
class TutorialDirector : public Engine::Component {
public:
    KELDO_CLONEABLE(TutorialDirector)
    TutorialDirector() = default;

    // Called once when the tutorial ends, by taps or by skip; may be empty.
    std::function<void()> onTutEndedOrSkipped;
};

} // namespace Keldo
