/*
 * Hands out pooled copies of templates and takes them back. pull finds or builds the template's
 * pool through poolOf, and push chooses the way back by where the copy came from. pools_ maps a
 * template to its pool; pulled_ remembers just the copies whose pool is not an
 * ObjectPoolerInactive, since the others can be found in their pool's own pooledObjects.
 */
#include "Meta/MetaPooler.h"

#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "ZorvFoundation/Utility/ObjectPoolerInactive.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

void MetaPooler::remapReferences(const Engine::CloneMap& map) { fxTileBrokend = map.map(fxTileBrokend); }

ObjectPooler* MetaPooler::poolOf(Engine::GameObject* prefab) {
    if (!prefab) return nullptr;
    auto it = pools_.find(prefab);
    if (it != pools_.end()) {
        if (ObjectPooler* pool = it->second.get()) return pool;
        // The pool object is gone and its Ref is empty, so the entry is dropped and a new pool is
        // built below.
        pools_.erase(it);
    }
    ObjectPooler* source = AssetLoader::getPrefabPoolerInactive();
    if (!source) {
        Engine::Log::once("meta-pooler-template", "MetaPooler: no inactive-reuse pool template; nothing is pooled");
        return nullptr;
    }
    Engine::GameObject* made = Engine::GameObject::instantiate(*source->gameObject(), transform());
    made->setName(prefab->name() + kPoolSuffix);
    ObjectPooler* pool = made->getComponent<ObjectPooler>();
    pool->setPrefab(prefab);
    pools_[prefab] = Engine::Ref<ObjectPooler>(pool);
    return pool;
}

Engine::GameObject* MetaPooler::pull(Engine::GameObject* prefab, Engine::Vec3 position, Engine::Transform* parent) {
    ObjectPooler* pool = poolOf(prefab);
    if (!pool) return nullptr;
    Engine::GameObject* copy = pool->pullObjectNSetPositionParent(position, parent, true);
    if (copy && !dynamic_cast<ObjectPoolerInactive*>(pool)) pulled_[copy] = Engine::Ref<ObjectPooler>(pool);
    return copy;
}

void MetaPooler::push(Engine::GameObject* object) {
    if (!object) return;
    auto it = pulled_.find(object);
    if (it != pulled_.end()) {
        ObjectPooler* pool = it->second.get();
        // An entry covers one pull; the next pull of the same copy writes it again.
        pulled_.erase(it);
        if (pool) {
            pool->pushObject(object);
            return;
        }
    }
    for (const auto& [prefab, pool] : pools_) {
        // The cast gives null both for a pool of another kind and for a Ref whose pool is gone, so
        // one check skips both. The search walks the copies of each remaining pool, so its cost
        // grows with the number pooled.
        auto* inactive = dynamic_cast<ObjectPoolerInactive*>(pool.get());
        if (!inactive) continue;
        for (const auto& copy : inactive->pooledObjects)
            if (copy.get() == object) {
                object->setActive(false);
                return;
            }
    }
    Engine::Log::info("MetaPooler: " + object->name() + " came from no pool; destroyed");
    Engine::destroy(object);
}

} // namespace Keldo
