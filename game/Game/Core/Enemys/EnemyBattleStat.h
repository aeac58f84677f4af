#pragma once
#include "AssetData/BattleEnums.h"
#include "Game/Core/Buff/BuffHolder.h"
#include "Game/Core/Buff/BuffValue.h"
#include "engine/core/Object.h"

namespace Keldo {

class Player;
struct EnemyAsset;

// The fighting numbers of one enemy at a level: its asset's base stats, each level above the
// first adding 5 % attack, 25 % hp and 10 % defence, then the run's enemy bonuses (the player's
// entity-Enemy buffs). Computed once at creation; getBuffValue reads the bonuses as they are now.
class EnemyBattleStat {
public:
    EnemyBattleStat(const EnemyAsset* asset, int level, const Player* player);

    void buildStatus();
    BuffValue getBuffValue(StatType stat) const;

    float attack() const { return attack_; }
    float maxHp() const { return maxHp_; }
    float defense() const { return defense_; }
    float atkRange() const { return atkRange_; }
    float atkSpeed() const { return atkSpeed_; }
    float critRate() const { return 0.f; }
    float critDmg() const { return 0.f; }

private:
    const EnemyAsset* asset_;
    int level_;
    // A Ref: a player gone before its enemies reads as absent.
    Engine::Ref<const Player> player_;
    BuffHolder mapStat_;
    BuffHolder enemyBuff_;
    float attack_ = 0, maxHp_ = 0, defense_ = 0, atkRange_ = 0, atkSpeed_ = 0;
};

} // namespace Keldo
