/*
 * Gives battle code one place, reached as a singleton, to find the scene's containers, hp bar and
 * explosion pool.
 */
#pragma once
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"

namespace Keldo {

class ObjectPooler;
class SliderText;
namespace Engine {
class Transform;
}

// Links of the battle scene, set in the scene.
class EnvLinker : public SingletonBehaviour<EnvLinker> {
public:
    KELDO_CLONEABLE(EnvLinker)
    EnvLinker() = default;

    // These Refs do not own their targets: one that is unset or already destroyed reads as absent,
    // so test before use.
    Engine::Ref<Engine::Transform> enemyContainer;
    Engine::Ref<Engine::Transform> spellContainer;
    Engine::Ref<SliderText> mainPlayerHpBar;
    Engine::Ref<ObjectPooler> enemyExplosionPooler;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    EnvLinker(const EnvLinker&) = default;
};

} // namespace Keldo
