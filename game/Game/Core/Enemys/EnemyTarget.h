#pragma once
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"

namespace Keldo {

class ObjectPooler;

// The battle scene's pool of target markers, set in the scene.
class EnemyTarget : public SingletonBehaviour<EnemyTarget> {
public:
    KELDO_CLONEABLE(EnemyTarget)
    EnemyTarget() = default;

    Engine::Ref<ObjectPooler> targetPooler;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    EnemyTarget(const EnemyTarget&) = default;
};

} // namespace Keldo
