#pragma once
#include <map>
#include <vector>

#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Keldo {

class Enemy;
class Player;
namespace Engine {
class GameObject;
class Transform;
}

// An enemy id with an HP bonus, as a spawn list would carry it; no spawner uses it yet.
struct EnemySpawningInfo {
    int id = 0;
    float hpBuff = 0.f;
};

// Makes and recycles the enemies of the battle scene: one pool per enemy id under the fight's
// enemy container, gone with the scene. An id without an asset or a template spawns nothing
// (logged once).
class EnemyManager : public SingletonBehaviour<EnemyManager> {
public:
    KELDO_CLONEABLE(EnemyManager)
    EnemyManager() = default;
    static constexpr float kReturnDelay = 0.5f;

    Enemy* spawnEnemy(const Player* player, int level, int id, Engine::Transform* parent, Engine::Vec3 position);
    // Leaves the live list at once and goes back into its id's pool 0.5 s later. Static so a
    // dying enemy can call it after the scene began to go.
    static void returnEnemyToPool(Enemy* enemy);
    void addEnemyToList(Enemy* enemy);
    void removeEnemyFromList(Enemy* enemy);
    void updateStatsAllEnemy();
    std::vector<Enemy*> listEnemy() const;
    // The inactive enemies waiting in the pool of that id.
    int pooledCount(int id) const;

protected:
    EnemyManager(const EnemyManager&) = default;

private:
    struct Pool {
        Engine::Ref<Engine::GameObject> root;
        std::vector<Engine::Ref<Enemy>> free;
    };
    void pushBack(Engine::Ref<Enemy> enemy);

    std::vector<Engine::Ref<Enemy>> listEnemy_;
    std::map<int, Pool> pools_;
};

} // namespace Keldo
