/*
 * Spawns enemies from per-id pools and takes them back after death. spawnEnemy reuses a free enemy
 * or builds one from its template, sets it up and puts it on the live list. returnEnemyToPool
 * takes it off that list at once, and pushBack stores it after the delay, so in between it is
 * neither live nor free.
 */
#include "Game/Core/Enemys/EnemyManager.h"

#include "AssetData/EnemyAsset.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Helper/BattleSession.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <set>

namespace Keldo {

Enemy* EnemyManager::spawnEnemy(const Player* player, int level, int id, Engine::Transform* parent,
                                Engine::Vec3 position) {
    const EnemyAsset* asset = BattleSession::getEnemyAsset(id);
    const std::string path = AssetLoader::pathPrefabEnemy(id);
    if (!asset || !Engine::Templates::has(path)) {
        // Static, so it outlives the manager: an id is reported once per program run, not once per
        // battle.
        static std::set<int> reported;
        if (reported.insert(id).second) Engine::Log::warning("EnemyManager: no enemy asset or template for id " + std::to_string(id));
        return nullptr;
    }
    Pool& pool = pools_[id];
    if (!pool.root) pool.root = Engine::Ref<Engine::GameObject>(Engine::GameObject::create("Pool" + std::to_string(id), parent));
    // Enemies destroyed while pooled read as null; dropping them first guarantees that the one
    // taken from the back below exists.
    std::erase_if(pool.free, [](const Engine::Ref<Enemy>& e) { return !e; });
    Enemy* enemy = nullptr;
    if (!pool.free.empty()) {
        enemy = pool.free.back().get();
        pool.free.pop_back();
        // Moved before it is switched on, so code run on activation does not see the place where
        // it was left.
        enemy->gameObject()->transform()->setPosition(position);
        enemy->gameObject()->setActive(true);
    } else {
        auto made = Engine::Templates::build(path);
        made->transform()->setLocalPosition({0, 0, 0});
        Engine::GameObject* go = Engine::GameObject::attach(std::move(made), pool.root->transform());
        go->transform()->setPosition(position);
        enemy = go->getComponent<Enemy>();
        if (!enemy) {
            Engine::Log::warning("EnemyManager: template " + path + " has no Enemy");
            go->setActive(false);
            return nullptr;
        }
    }
    // Reached by reused and new enemies alike, so a recycled one gets this spawn's level and
    // asset. It is listed before the event goes out, so a listener can already find it in
    // listEnemy.
    enemy->setLevel(level)->setData(player, asset);
    addEnemyToList(enemy);
    SpawnEnemy::trigger();
    return enemy;
}

void EnemyManager::returnEnemyToPool(Enemy* enemy) {
    EnemyManager* manager = instance();
    if (!enemy || !manager) return;
    manager->removeEnemyFromList(enemy);
    // Held as a Ref because the enemy may be destroyed during the delay; pushBack then finds null
    // and stops.
    Engine::Ref<Enemy> kept(enemy);
    BehaviourExtensions::invokeDelayed(manager, kReturnDelay, [manager, kept] { manager->pushBack(kept); });
}

void EnemyManager::pushBack(Engine::Ref<Enemy> kept) {
    Enemy* enemy = kept.get();
    if (!enemy || !enemy->enemyAsset()) return;
    Pool& pool = pools_[enemy->enemyAsset()->id];
    // The lookup above makes an empty pool for an id this manager never spawned; without a root
    // there is nowhere to park the enemy.
    if (!pool.root) return;
    enemy->gameObject()->setActive(false);
    enemy->gameObject()->setParent(pool.root.get(), false);
    // Undoes any scaling from the life just ended, which the next spawn would otherwise inherit.
    enemy->gameObject()->transform()->setLocalScale({1, 1, 1});
    enemy->setIsAlive(false);
    pool.free.push_back(kept);
}

void EnemyManager::addEnemyToList(Enemy* enemy) { listEnemy_.emplace_back(enemy); }

void EnemyManager::removeEnemyFromList(Enemy* enemy) {
    auto it = std::find_if(listEnemy_.begin(), listEnemy_.end(), [&](const Engine::Ref<Enemy>& e) { return e.get() == enemy; });
    if (it != listEnemy_.end()) listEnemy_.erase(it);
}

void EnemyManager::updateStatsAllEnemy() {
    // Walks a copy of the list, so an enemy added or removed during the update does not break the
    // loop.
    for (Enemy* e : listEnemy()) e->updateAllStat();
}

std::vector<Enemy*> EnemyManager::listEnemy() const {
    std::vector<Enemy*> out;
    for (const auto& e : listEnemy_)
        if (e) out.push_back(e.get());
    return out;
}

int EnemyManager::pooledCount(int id) const {
    auto it = pools_.find(id);
    if (it == pools_.end()) return 0;
    // Counts only enemies that still exist, as destroyed ones stay in the list until the next
    // spawn of that id.
    return int(std::count_if(it->second.free.begin(), it->second.free.end(), [](const auto& e) { return bool(e); }));
}

} // namespace Keldo
