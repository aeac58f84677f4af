#pragma once
#include <cstdint>

#include "AssetData/BattleEnums.h"

namespace Keldo {

// The record of one hit. There is one shared record, refilled by `make` for every hit; readers
// use it within the hit and copy what they keep.
// damage = base x (1 + skill) x (1 + crit, on a critical hit) x (1 + monster) x (1 + elemental),
// in double precision, truncated toward zero to 64 bits.
class DamageCalc {
public:
    static DamageCalc& shared();
    static DamageCalc& make(double baseDamage, ElementType elemental);

    DamageCalc& setIsCritical(bool value) { isCrit_ = value; return *this; }
    DamageCalc& setIsPassiveDamage(bool value) { isPassiveDamage_ = value; return *this; }
    DamageCalc& updateDamageBuffSkill(double amount) { damageBuffSkill_ += amount; return *this; }
    DamageCalc& updateDamageBuffCrit(double amount) { damageBuffCrit_ += amount; return *this; }
    DamageCalc& updateDamageBuffElemental(double amount) { damageBuffElemental_ += amount; return *this; }
    DamageCalc& updateDamageBuffMonster(double amount) { damageBuffMonster_ += amount; return *this; }

    int64_t damage() const;
    double baseDamage() const { return baseDamage_; }
    double damageBuffOutterFinal() const { return 0.0; }
    double damageBuffSkill() const { return damageBuffSkill_; }
    double damageBuffElemental() const { return damageBuffElemental_; }
    double damageBuffCrit() const { return damageBuffCrit_; }
    double damageBuffMonster() const { return damageBuffMonster_; }
    bool isPassiveDamage() const { return isPassiveDamage_; }
    ElementType elemental() const { return elemental_; }
    bool isCrit() const { return isCrit_; }

private:
    DamageCalc() = default;
    double baseDamage_ = 0, damageBuffSkill_ = 0, damageBuffElemental_ = 0, damageBuffCrit_ = 0, damageBuffMonster_ = 0;
    bool isPassiveDamage_ = false;
    ElementType elemental_ = ElementType::None;
    bool isCrit_ = false;
};

// A stat from a base and a percent bonus: value = base x (1 + buff) after every change.
class StatBuilder {
public:
    StatBuilder& updateBaseValue(float amount) { baseValue_ += amount; return recompute(); }
    StatBuilder& updateBuff(float amount) { buff_ += amount; return recompute(); }
    StatBuilder& reset() { baseValue_ = buff_ = value_ = 0; return *this; }
    int valueInt() const { return int(value_); }
    // The largest finite float when the value is 0.
    float inverseValue() const;
    float baseValue() const { return baseValue_; }
    float buff() const { return buff_; }
    float value() const { return value_; }

private:
    StatBuilder& recompute() { value_ = baseValue_ * (1.f + buff_); return *this; }
    float baseValue_ = 0, buff_ = 0, value_ = 0;
};

class StatBuilderLong {
public:
    StatBuilderLong& updateBaseValue(double amount) { baseValue_ += amount; return recompute(); }
    StatBuilderLong& updateBuff(float amount) { buff_ += amount; return recompute(); }
    StatBuilderLong& reset() { baseValue_ = value_ = 0; buff_ = 0; return *this; }
    int64_t valueLong() const { return int64_t(value_); }
    double inverseValue() const;
    double baseValue() const { return baseValue_; }
    float buff() const { return buff_; }
    double value() const { return value_; }

private:
    StatBuilderLong& recompute() { value_ = baseValue_ * double(1.f + buff_); return *this; }
    double baseValue_ = 0;
    float buff_ = 0;
    double value_ = 0;
};

} // namespace Keldo
