/*
 * Lends out the objects that show tile events, with one pooler per event kind, made when first
 * needed. pull places an object on its tile and push hands it back, so push must be given the kind
 * it was pulled for.
 */
#include "Game/Core/EventsPool.h"

#include "Game/Core/Tile.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"

namespace Keldo {

using namespace Engine;

ObjectPooler* EventsPool::getOrCreatePooler(TileEventType kind) {
    auto it = poolers_.find(kind);
    // A pooler that has been destroyed reads as null and is replaced by a new one.
    if (it != poolers_.end() && it->second) return it->second.get();
    const std::string poolPath = AssetLoader::pathPrefabPoolerInactive();
    if (!Templates::has(poolPath)) return nullptr;
    GameObject* poolObject = Templates::instantiate(poolPath, transform());
    poolObject->setName("Pool" + std::string(enumName(kind)));
    ObjectPooler* pooler = poolObject->getComponent<ObjectPooler>();
    if (!pooler) return nullptr;
    GameObject* prefab = AssetLoader::getTileEvents(kind);
    // The pooler is stored even without a template, so the warning is not repeated while that
    // pooler lives.
    if (!prefab) Log::warning("EventsPool: no tile-event template at " + AssetLoader::pathTileEvents(kind));
    pooler->setPrefab(prefab);
    poolers_[kind] = Ref<ObjectPooler>(pooler);
    return pooler;
}

GameObject* EventsPool::pull(const Tile& tile) {
    ObjectPooler* pooler = getOrCreatePooler(tile.tileEvent());
    if (!pooler) return nullptr;
    Transform* container = tile.eventContainer ? tile.eventContainer.get() : tile.transform();
    GameObject* obj = pooler->pullObject(false);
    if (!obj) return nullptr;
    obj->transform()->setParent(container, false);
    obj->transform()->setLocalPosition({0, 0, 0});
    // Switched on after placement, so activation code finds it already on its tile.
    obj->setActive(true);
    return obj;
}

void EventsPool::push(TileEventType tileEvent, GameObject* obj) {
    if (!obj) return;
    // With no pooler to keep it, the object is destroyed rather than left on the tile.
    if (ObjectPooler* pooler = getOrCreatePooler(tileEvent))
        pooler->pushObject(obj);
    else
        destroy(obj);
}

} // namespace Keldo
