/*
 * Finds enemies by a linear search of the registry's list and reads grades straight from the id
 * bands, which getRandomEnemy's ranges must stay within.
 */
#include "Helper/EnemyLookup.h"

#include "AssetData/PersistenceAsset.h"
#include "engine/core/Random.h"

#include <stdexcept>

namespace Keldo {

const EnemyAsset* EnemyLookup::getEnemyAsset(int id) {
    // The pointer handed out refers to the registry's own entry, not to a copy.
    for (const EnemyAsset& enemy : PersistenceAsset::instance().listEnemy)
        if (enemy.id == id) return &enemy;
    return nullptr;
}

EnemyGrade EnemyLookup::getEnemyGrade(const EnemyAsset& enemy) {
    // The higher band is tested first, since a boss id also passes the elite test: 100 is a
    // Minion, 101 an Elite, 1001 a Boss.
    if (enemy.id > 1000) return EnemyGrade::Boss;
    if (enemy.id > 100) return EnemyGrade::Elite;
    return EnemyGrade::Minion;
}

int EnemyLookup::getRandomEnemy(TileEventType eventType) {
    switch (eventType) {
    // The upper bound is exclusive, so 1005 itself is never drawn.
    case TileEventType::Boss: return Engine::Random::range(1001, 1005);
    case TileEventType::Elite: return Engine::Random::range(101, 107);
    default: return Engine::Random::range(1, 17);
    }
}

float EnemyLookup::getValueEnemySkill(const EnemyAsset& enemy, int skillIndex, int valueIndex) {
    // Negative indexes are refused before the cast to size_t would turn them into huge ones.
    if (skillIndex < 0 || skillIndex >= int(enemy.listSkill.size()))
        throw std::out_of_range("enemy " + std::to_string(enemy.id) + " has no skill " + std::to_string(skillIndex));
    const auto& values = enemy.listSkill[size_t(skillIndex)].valueFormation.listValue;
    if (valueIndex < 0 || valueIndex >= int(values.size()))
        throw std::out_of_range("enemy " + std::to_string(enemy.id) + " skill " + std::to_string(skillIndex) +
                                " has no value " + std::to_string(valueIndex));
    return values[size_t(valueIndex)].value;
}

} // namespace Keldo
