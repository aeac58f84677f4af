#pragma once
#include "AssetData/BattleEnums.h"
#include "Game/Core/Buff/BuffValue.h"

#include <string>

namespace Keldo {

class RHero;

// The fighting numbers of one run hero: its asset's base value of each stat plus its owner's
// hero buff for that stat; attack, defence and maximum HP are then raised by the star
// ((star - 1) x 0.15 + 1). Crit rate is the summed percent alone.
class HeroBattleStat {
public:
    explicit HeroBattleStat(const RHero* hero);

    void updateStat();
    // The display text of one stat: plain numbers with at most two decimals and no trailing
    // zeros ("1.1", "36"); crit rate, crit damage and life steal as percents ("12%"); "-" for a stat
    // the hero does not have.
    std::string getStringValueBuffStat(StatType buffStat) const;

    float atkDmg() const { return atkDmg_; }
    float def() const { return def_; }
    float maxHp() const { return maxHp_; }
    float atkSpeed() const { return atkSpeed_; }
    float movSpeed() const { return 0.f; }
    float atkRange() const { return atkRange_; }
    float critRate() const { return critRate_; }
    float critDmg() const { return critDmg_; }
    float skilCD() const { return 0.f; }
    float trueDmg() const { return trueDmg_; }
    float lifeSteal() const { return lifeSteal_; }
    float recovery() const { return recovery_; }

private:
    BuffValue getBaseStat(StatType stat) const;
    float starFactor() const;

    const RHero* hero_;
    float atkDmg_ = 0, def_ = 0, maxHp_ = 0, atkSpeed_ = 0, atkRange_ = 0, critRate_ = 0, critDmg_ = 0,
          trueDmg_ = 0, lifeSteal_ = 0, recovery_ = 0;
};

} // namespace Keldo
