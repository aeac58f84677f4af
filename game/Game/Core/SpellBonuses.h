/*
 * Two plain accumulators for bonuses: amounts are added to what is there, and one set can be added
 * onto another.
 */
#pragma once
#include <map>

#include "AssetData/BattleEnums.h"

namespace Keldo {

// Bonus values of a spell class, summed.
struct SpellClassBuff {
    std::map<SpellClass, float> values;

    void update(SpellClass spellClass, float value) { values[spellClass] += value; }
    // An entry alone is not enough, since sums can cancel: +5 and then -5 leaves an entry of 0,
    // which counts as no buff.
    bool hasValuedBuff(SpellClass spellClass) const {
        auto it = values.find(spellClass);
        return it != values.end() && it->second != 0.f;
    }
    void addBuff(const SpellClassBuff& from) {
        for (const auto& [spellClass, value] : from.values) update(spellClass, value);
    }
};

// Each source adds to the totals: hp 10 stacked with hp 5 gives 15.
struct VitalBonus {
    float damageReduction = 0, hp = 0, sp = 0;

    void updateHpValue(float amount) { hp += amount; }
    void updateSpValue(float amount) { sp += amount; }
    void updateDamageReduction(float amount) { damageReduction += amount; }
    void stack(const VitalBonus& from) {
        damageReduction += from.damageReduction;
        hp += from.hp;
        sp += from.sp;
    }
};

} // namespace Keldo
