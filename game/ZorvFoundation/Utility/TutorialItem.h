#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Keldo {

// One step of a tutorial: its object holds the step's interface under canvasGroup.
class TutorialItem : public Engine::Component {
public:
    KELDO_CLONEABLE(TutorialItem)
    TutorialItem() = default;

    float delay = 0.f; // seconds before the step shows
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> buttonSkip; // ends the whole tutorial; may be none
    bool pauseSerie = false;     // while shown, taps pass through to the interface below
    bool instantFadeOut = false; // hides at once, and the next step shows at once

    // Takes the object's group and the first button on it or below it, as a template does when
    // the step is first set up.
    void reset();

    void remapReferences(const Engine::CloneMap& map) override {
        canvasGroup = map.map(canvasGroup);
        buttonSkip = map.map(buttonSkip);
    }

protected:
    TutorialItem(const TutorialItem&) = default;
};

} // namespace Keldo
