#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

class ObjectPooler;

// Holds a pool of floating coins for a scene; it does nothing itself.
class MetaVfxFloatingCoin : public Engine::Component {
public:
    KELDO_CLONEABLE(MetaVfxFloatingCoin)
    MetaVfxFloatingCoin() = default;

    Engine::Ref<ObjectPooler> fxPooler;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MetaVfxFloatingCoin(const MetaVfxFloatingCoin&) = default;
};

} // namespace Keldo
