/*
 * Turns an asset's base stats, a level and the buffs on enemies into final fighting numbers. The
 * constructor runs the whole calculation and the results stay fixed until buildStatus runs again,
 * so a later change in the player's buffs shows in getBuffValue but not in the stored stats.
 */
#include "Game/Core/Enemys/EnemyBattleStat.h"

#include "AssetData/EnemyAsset.h"
#include "Game/Core/Player.h"

#include <algorithm>

namespace Keldo {

EnemyBattleStat::EnemyBattleStat(const EnemyAsset* asset, int level, const Player* player)
    : asset_(asset), level_(level), player_(Engine::Ref<const Player>(player)) {
    buildStatus();
}

BuffValue EnemyBattleStat::getBuffValue(StatType stat) const {
    BuffValue sum = enemyBuff_.getBuffValue(BuffEntity::Enemy, stat);
    if (const Player* p = player_.get()) sum += p->getBuffValue(BuffEntity::Enemy, stat);
    return sum;
}

void EnemyBattleStat::buildStatus() {
    mapStat_.reset();
    if (asset_)
        for (const auto& [stat, pair] : asset_->mapBaseStat) mapStat_.update(BuffTarget{BuffEntity::Enemy, stat}, pair.value, false);
    // Level 1 and anything below it count as no extra levels, so growth never turns negative.
    const float levels = float(std::max(0, level_ - 1));
    auto grown = [&](StatType stat, float perLevel) {
        const float base = mapStat_.getBuffValue(BuffEntity::Enemy, stat).finalValue();
        const BuffValue bonus = getBuffValue(stat);
        // The percent bonus scales the grown base and the flat value is added last, unscaled: base
        // attack 100 at level 3 grows to 110, and with percent 0.1 and value 5 ends at 5 + 1.1 *
        // 110 = 126.
        return bonus.value + (1.f + bonus.percent) * (base * (1.f + perLevel * levels));
    };
    auto flat = [&](StatType stat) {
        const float base = mapStat_.getBuffValue(BuffEntity::Enemy, stat).finalValue();
        const BuffValue bonus = getBuffValue(stat);
        return bonus.value + base * (1.f + bonus.percent);
    };
    attack_ = grown(StatType::Atk, 0.05f);
    maxHp_ = grown(StatType::Hp, 0.25f);
    defense_ = grown(StatType::Def, 0.1f);
    atkSpeed_ = flat(StatType::AtkSpeed);
    atkRange_ = flat(StatType::AtkRange);
}

} // namespace Keldo
