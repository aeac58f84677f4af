/*
 * Puts a pooled spark on a target and lets the spark end itself by deactivating its object. The
 * static call forwards to the live instance.
 */
#include "Meta/PoolerHit.h"

#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

void PoolerHit::remapReferences(const Engine::CloneMap& map) { pooler = map.map(pooler); }

Engine::GameObject* PoolerHit::showFxHit(Engine::Transform* target) {
    ObjectPooler* pool = pooler.get();
    if (!pool || !target) return nullptr;
    return pool->pullObjectNSetPositionParent(target->position(), target, true);
}

Engine::GameObject* PoolerHit::showHit(Engine::Transform* target) {
    PoolerHit* self = instance();
    return self ? self->showFxHit(target) : nullptr;
}

// With the default lifetime and 0.2 s frames, age_ goes 0.2, 0.4 and the second update switches
// off.
void FxHitSpark::update(float dt) {
    age_ += dt;
    if (age_ >= lifetime) gameObject()->setActive(false);
}

} // namespace Keldo
