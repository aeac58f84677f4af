#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

// Enables the listed components, in list order, `delay` seconds of scaled time after this one
// starts. Templates store the listed components disabled.
class SetEnableDelay : public Engine::Component {
public:
    KELDO_CLONEABLE(SetEnableDelay)
    SetEnableDelay() = default;

    float delay = 0;
    std::vector<Engine::Ref<Engine::Component>> listBehaviour;

    void onStart() override;
    void remapReferences(const Engine::CloneMap& map) override {
        for (auto& c : listBehaviour) c = map.map(c);
    }

protected:
    SetEnableDelay(const SetEnableDelay&) = default;

private:
    Engine::Sequence enableLater();
};

} // namespace Keldo
