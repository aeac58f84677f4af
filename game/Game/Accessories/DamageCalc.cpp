/*
 * Computes the damage of one hit and the inverse of a stat. make clears the flags and buffs left
 * in the shared record, so set them after it and read damage before the next make.
 */
#include "Game/Accessories/DamageCalc.h"

#include <limits>

namespace Keldo {

DamageCalc& DamageCalc::shared() {
    static DamageCalc record;
    return record;
}

DamageCalc& DamageCalc::make(double baseDamage, ElementType elemental) {
    DamageCalc& r = shared();
    r.baseDamage_ = baseDamage;
    r.elemental_ = elemental;
    r.damageBuffSkill_ = r.damageBuffElemental_ = r.damageBuffCrit_ = r.damageBuffMonster_ = 0;
    r.isPassiveDamage_ = r.isCrit_ = false;
    return r;
}

// The crit buff counts only on a critical hit: base 100, skill 0.5 and crit 0.5 give 225, or 150
// without the critical.
int64_t DamageCalc::damage() const {
    const double crit = isCrit_ ? 1.0 + damageBuffCrit_ : 1.0;
    return int64_t(baseDamage_ * (1.0 + damageBuffSkill_) * crit * (1.0 + damageBuffMonster_) *
                   (1.0 + damageBuffElemental_));
}

float StatBuilder::inverseValue() const {
    return value_ == 0.f ? std::numeric_limits<float>::max() : 1.f / value_;
}

double StatBuilderLong::inverseValue() const {
    return value_ == 0.0 ? std::numeric_limits<double>::max() : 1.0 / value_;
}

} // namespace Keldo
