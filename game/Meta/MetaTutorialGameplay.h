#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

// The board scene's loader of the first-run tutorial: when it starts on stage 1 it asks the
// global canvas to show the tutorial once per install, under the current local canvas (else
// under its own object). When there is nothing to show, its object goes away 0.1 s later.
class MetaTutorialGameplay : public Engine::Component {
public:
    KELDO_CLONEABLE(MetaTutorialGameplay)
    MetaTutorialGameplay() = default;

    static constexpr const char* kTutorialName = "Tutorial/TutorialGameplay";
    static constexpr int kTutorialStage = 1;

    std::string tutorialName = kTutorialName;

    void onStart() override;

protected:
    MetaTutorialGameplay(const MetaTutorialGameplay&) = default;
};

} // namespace Keldo
