#pragma once
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"

namespace Keldo {

class ObjectPooler;
namespace Engine {
class GameObject;
class Transform;
}

// Hit sparks: one pooled effect on the hit fighter, parented to it.
class PoolerHit : public SingletonBehaviour<PoolerHit> {
public:
    KELDO_CLONEABLE(PoolerHit)
    PoolerHit() = default;

    Engine::Ref<ObjectPooler> pooler;

    // Nothing without a pool or a transform. Safe to call when no PoolerHit lives (static form).
    Engine::GameObject* showFxHit(Engine::Transform* target);
    static Engine::GameObject* showHit(Engine::Transform* target);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PoolerHit(const PoolerHit&) = default;
};

// A spark's life: it switches its object off `lifetime` seconds of engine time after it is
// switched on, back to its inactive-reuse pool.
class FxHitSpark : public Engine::Component {
public:
    KELDO_CLONEABLE(FxHitSpark)
    FxHitSpark() = default;

    float lifetime = 0.3f;

    void onEnable() override { age_ = 0; }
    void update(float dt) override;

protected:
    FxHitSpark(const FxHitSpark&) = default;

private:
    float age_ = 0;
};

} // namespace Keldo
