#pragma once
#include "ZorvFoundation/Ui/ProgressBarNonCanvasSliced.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

// The two bars drawn above a fighter: its HP fraction and its skill charge.
class ProgressBarContainer : public Engine::Component {
public:
    KELDO_CLONEABLE(ProgressBarContainer)
    ProgressBarContainer() = default;

    Engine::Ref<ProgressBarNonCanvasSliced> hpBar;
    Engine::Ref<ProgressBarNonCanvasSliced> cdBar;

    void remapReferences(const Engine::CloneMap& map) override {
        hpBar = map.map(hpBar);
        cdBar = map.map(cdBar);
    }

protected:
    ProgressBarContainer(const ProgressBarContainer&) = default;
};

} // namespace Keldo
