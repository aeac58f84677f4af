#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

// Shows the gameplay tutorial overlay once per install; when it was already shown, this holder
// removes its object 0.1 s after its first frame.
class MetaTutorialGameplay : public Engine::Component {
public:
    KELDO_CLONEABLE(MetaTutorialGameplay)
    MetaTutorialGameplay() = default;

    static constexpr const char* kTutorial = "TutorialGameplay";

    void onStart() override;

protected:
    MetaTutorialGameplay(const MetaTutorialGameplay&) = default;
};

} // namespace Keldo
