/*
 * Hands out copies of a prefab and takes them back. onCreate fills the list through prewarm; a
 * pull pops from its end and makes a copy only when nothing usable is left, and a push switches
 * the copy off, lists it and moves it under the pooler. The variants that place a copy pull it
 * switched off and activate it last, so it is already in position when it goes live.
 */
#include "ZorvFoundation/Utility/ObjectPooler.h"

#include "engine/scene/Transform.h"

namespace Keldo {

using Engine::GameObject;

GameObject* ObjectPooler::makeCopy() {
    GameObject* source = prefab.get();
    if (!source) return nullptr;
    return GameObject::instantiate(*source, transform());
}

void ObjectPooler::prewarm() {
    if (!prefab) return;
    // Adds initSize copies to whatever the list already holds; 0 or less adds none.
    for (int i = 0; i < initSize; ++i) {
        GameObject* copy = makeCopy();
        copy->setActive(false);
        pooledObjects.push_back(copy);
    }
}

GameObject* ObjectPooler::pullObject() { return pullObject(false); }

GameObject* ObjectPooler::pullObject(bool alsoSetActive) {
    GameObject* copy = nullptr;
    // A copy destroyed behind the pool's back reads as missing; it is dropped, not returned.
    while (!copy && !pooledObjects.empty()) {
        copy = pooledObjects.back().get();
        pooledObjects.pop_back();
        if (copy && copy->isDestroyed()) copy = nullptr;
    }
    if (!copy) copy = makeCopy();
    if (copy) copy->setActive(alsoSetActive);
    return copy;
}

void ObjectPooler::pushObject(GameObject* object) {
    if (!object) return;
    object->setActive(false);
    pooledObjects.push_back(object);
    object->setParent(gameObject(), true);
}

GameObject* ObjectPooler::placeUnder(GameObject* copy, Engine::Vec3 position, Engine::Transform* parent,
                                     bool alsoSetActive) {
    if (!copy) return nullptr;
    copy->transform()->setPosition(position);
    // The position is set before the move to the new parent, and the move keeps the world
    // position.
    copy->setParent(parent ? parent->gameObject() : nullptr, true);
    copy->setActive(alsoSetActive);
    return copy;
}

GameObject* ObjectPooler::pullObjectNSetPosition(Engine::Vec3 position, bool alsoSetActive) {
    // Goes through the virtual pullObject(bool), so a subclass's own way of choosing a copy
    // applies here too.
    GameObject* copy = pullObject(false);
    if (!copy) return nullptr;
    copy->transform()->setPosition(position);
    copy->setActive(alsoSetActive);
    return copy;
}

GameObject* ObjectPooler::pullObjectNSetPositionParent(Engine::Vec3 position, Engine::Transform* parent,
                                                       bool alsoSetActive) {
    return placeUnder(pullObject(false), position, parent ? parent : transform(), alsoSetActive);
}

void ObjectPooler::setPrefab(GameObject* newPrefab) {
    prefab = newPrefab;
    for (auto& pooled : pooledObjects)
        if (GameObject* copy = pooled.get()) Engine::destroy(copy);
    pooledObjects.clear();
    prewarm();
}

void ObjectPooler::onCreate() { prewarm(); }

void ObjectPooler::remapReferences(const Engine::CloneMap& map) {
    prefab = map.map(prefab);
    // Copies outside the copied tree stay with the original pool.
    std::vector<Engine::Ref<GameObject>> inside;
    for (const auto& pooled : pooledObjects)
        if (Engine::Object* copy = map.find(pooled.get())) inside.push_back(static_cast<GameObject*>(copy));
    pooledObjects = std::move(inside);
}

} // namespace Keldo
