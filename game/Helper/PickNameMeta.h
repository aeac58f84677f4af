#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

// Asks for a nickname until one is saved: a second (game time) after its scene starts it destroys
// its object when a name is stored, else opens the nickname popup and raises OnUserDataUpdated once
// that popup has closed. The object stays then, so the prompt comes again at the next start.
class PickNameMeta : public Engine::Component {
public:
    KELDO_CLONEABLE(PickNameMeta)
    PickNameMeta() = default;

    static constexpr float kDelaySeconds = 1.f;

    void onStart() override;

private:
    Engine::Sequence prompt();
};

} // namespace Keldo
