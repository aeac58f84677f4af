#pragma once
#include <cmath>

#include "ZorvFoundation/Ui/ProgressBarNonCanvasSliced.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Keldo {

// The two bars drawn above a fighter: its HP fraction and its skill charge.
class ProgressBarContainer : public Engine::Component {
public:
    KELDO_CLONEABLE(ProgressBarContainer)
    ProgressBarContainer() = default;

    Engine::Ref<ProgressBarNonCanvasSliced> hpBar;
    Engine::Ref<ProgressBarNonCanvasSliced> cdBar;

    // The figure flips with its facing; its bars do not, so they drain from the right on every side.
    void onEnable() override { keepUnflipped(); }
    void lateUpdate(float) override { keepUnflipped(); }
    void keepUnflipped() {
        Engine::Transform* t = transform();
        const Engine::Transform* parent = t->parent();
        if (!parent) return;
        Engine::Vec3 s = t->localScale();
        const float wanted = parent->lossyScale().x < 0 ? -std::abs(s.x) : std::abs(s.x);
        if (s.x != wanted) {
            s.x = wanted;
            t->setLocalScale(s);
        }
    }

    void remapReferences(const Engine::CloneMap& map) override {
        hpBar = map.map(hpBar);
        cdBar = map.map(cdBar);
    }

protected:
    ProgressBarContainer(const ProgressBarContainer&) = default;
};

} // namespace Keldo
