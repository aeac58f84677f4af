#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

// A rating star: the positive object when on; the negative one when off, or always with
// keepNegativeOnActive (a filled star drawn over its empty frame).
class RatingStar : public Engine::Component {
public:
    KELDO_CLONEABLE(RatingStar)
    RatingStar() = default;

    bool keepNegativeOnActive = false;
    Engine::Ref<Engine::GameObject> negative;
    Engine::Ref<Engine::GameObject> positive;

    void setActive(bool isActive);

    void remapReferences(const Engine::CloneMap& map) override {
        negative = map.map(negative);
        positive = map.map(positive);
    }

protected:
    RatingStar(const RatingStar&) = default;
};

} // namespace Keldo
