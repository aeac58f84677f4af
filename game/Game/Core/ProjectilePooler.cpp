/*
 * Resolves a shot to its pool, takes a projectile from it and arms it, then takes it back after a
 * delay. A pull goes through knownKind, which caches the strings of a kind, then through
 * mapPooler_, and falls to getOrCreatePooler when no live pool is found. The path keys stamped on
 * the projectile lead pushBullet to the same pool, so they must stay as they were at the pull.
 */
#include "Game/Core/ProjectilePooler.h"

#include "AssetData/IdAsset.h"
#include "Game/Core/CharacterProjectileModel.h"
#include "Game/Core/FighterTags.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

#include <algorithm>

namespace Keldo {

// The order is kind, side, owner asset id, projectile id: a basic shot of the hero with asset 12
// ends in "12", "0". A null owner fails the cast and so counts as an enemy with id 0.
std::vector<std::string> ProjectilePooler::buildPathKeys(ProjectileKind kind, int id, const Character* owner) {
    const bool hero = dynamic_cast<const HeroBattleToon*>(owner) != nullptr;
    const IdAsset* asset = owner ? owner->characterAsset() : nullptr;
    return {std::string(enumName(kind)), hero ? FighterTags::kHero : FighterTags::kEnemy,
            std::to_string(asset ? asset->id : 0), std::to_string(id)};
}

std::string ProjectilePooler::poolKey(const std::vector<std::string>& pathKeys) {
    return AssetLoader::pathPrefabProjectileModel(pathKeys);
}

ObjectPooler* ProjectilePooler::getOrCreatePooler(const std::vector<std::string>& pathKeys) {
    const std::string key = poolKey(pathKeys);
    // An entry whose pool is gone reads as null; it is passed over here and overwritten below.
    if (auto it = mapPooler_.find(key); it != mapPooler_.end() && it->second) return it->second.get();
    auto* prefab = AssetLoader::getPrefabProjectileModel<CharacterProjectileModel>(pathKeys);
    if (!prefab) {
        // A miss is not kept in mapPooler_, so later pulls look for the template again; the set
        // stops them from logging each time.
        if (reportedMissing_.insert(key).second)
            Engine::Log::warning("ProjectilePooler: no projectile template " + AssetLoader::pathPrefabProjectileModel(pathKeys));
        return nullptr;
    }
    ObjectPooler* pool = nullptr;
    if (Engine::Templates::has(AssetLoader::pathPrefabPooler()))
        if (Engine::GameObject* go = Engine::Templates::instantiate(AssetLoader::pathPrefabPooler(), transform()))
            pool = go->getComponent<ObjectPooler>();
    // Also reached when the pooler template exists but carries no ObjectPooler.
    if (!pool) pool = Engine::GameObject::create("ObjectPooler", transform())->addComponent<ObjectPooler>();
    pool->gameObject()->setName(key);
    pool->setPrefab(prefab->gameObject());
    mapPooler_[key] = Engine::Ref<ObjectPooler>(pool);
    return pool;
}

// Side and owner id must be worked out just as in buildPathKeys, or a cached entry would lead to
// another kind's pool.
const ProjectilePooler::KnownKind& ProjectilePooler::knownKind(ProjectileKind kind, int id, const Character* owner) {
    const bool hero = dynamic_cast<const HeroBattleToon*>(owner) != nullptr;
    const IdAsset* asset = owner ? owner->characterAsset() : nullptr;
    const int ownerId = asset ? asset->id : 0;
    for (const KnownKind& k : knownKinds_)
        if (k.kind == kind && k.hero == hero && k.ownerId == ownerId && k.id == id) return k;
    std::vector<std::string> keys = buildPathKeys(kind, id, owner);
    // Built before keys is moved into the entry, which leaves it unspecified.
    std::string key = poolKey(keys);
    knownKinds_.push_back({kind, hero, ownerId, id, std::move(keys), std::move(key)});
    return knownKinds_.back();
}

CharacterProjectileModel* ProjectilePooler::pullPooled(ProjectileKind kind, int id, Character* owner,
                                                       Engine::Vec3 fromPos, Engine::Vec3 toPos) {
    // The keys of a kind are worked out once: a shot only compares numbers and copies short keys.
    const KnownKind& known = knownKind(kind, id, owner);
    ObjectPooler* pool = nullptr;
    if (auto it = mapPooler_.find(known.poolKey); it != mapPooler_.end()) pool = it->second.get();
    // Needed for the first shot of a kind and again if its pool has been destroyed since.
    if (!pool) pool = getOrCreatePooler(known.pathKeys);
    if (!pool) return nullptr;
    auto* projectile = pool->pullCastedObjectNSetPosition<CharacterProjectileModel>(fromPos, true);
    if (!projectile) return nullptr;
    projectile->setData(owner, toPos);
    projectile->setProjectileId(id);
    // pushBullet reads these back to find the pool; without them the projectile could not be
    // returned.
    projectile->setPathKeys(known.pathKeys);
    return projectile;
}

CharacterProjectileModel* ProjectilePooler::pullBulletBasic(Character* character, Engine::Vec3 fromPos,
                                                            Engine::Vec3 toPos) {
    return pullPooled(ProjectileKind::Projectile, 0, character, fromPos, toPos);
}

CharacterProjectileModel* ProjectilePooler::pullBulletSkill(Character* character, int skillId, Engine::Vec3 fromPos,
                                                            Engine::Vec3 toPos) {
    // Skill bullets share the Explosion kind, so a bullet and an explosion with the same owner
    // asset, side and skillId come from one pool.
    return pullPooled(ProjectileKind::Explosion, skillId, character, fromPos, toPos);
}

CharacterProjectileModel* ProjectilePooler::pullExplosion(Character* character, int skillId, Engine::Vec3 targetPos) {
    return pullPooled(ProjectileKind::Explosion, skillId, character, targetPos, targetPos);
}

void ProjectilePooler::pushBullet(CharacterProjectileModel* projectileModel) {
    if (!projectileModel) return;
    const std::vector<std::string>& keys = projectileModel->pathtKeys();
    // A match gives the ready pool key; otherwise the key is built from the projectile's own keys.
    auto known = std::find_if(knownKinds_.begin(), knownKinds_.end(), [&](const KnownKind& k) { return k.pathKeys == keys; });
    auto it = known != knownKinds_.end() ? mapPooler_.find(known->poolKey) : mapPooler_.find(poolKey(keys));
    if (it == mapPooler_.end()) return;
    // Refs rather than raw pointers, since the pool or the projectile may be destroyed during the
    // delay; the callback then does nothing.
    Engine::Ref<ObjectPooler> pool = it->second;
    Engine::Ref<Engine::GameObject> object(projectileModel->gameObject());
    BehaviourExtensions::invokeDelayed(this, kReturnDelay, [pool, object] {
        if (ObjectPooler* p = pool.get())
            if (Engine::GameObject* o = object.get()) p->pushObject(o);
    });
}

} // namespace Keldo
