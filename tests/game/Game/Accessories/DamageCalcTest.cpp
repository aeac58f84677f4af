/*
 * Checks the damage formula and the stat builders with plain numbers, without a world. Damage is
 * built by chained calls on one shared calculator, which make starts over for each hit.
 */
#include <gtest/gtest.h>

#include "Game/Accessories/DamageCalc.h"

#include <limits>

using namespace Keldo;

TEST(GameAccessoriesDamageCalc, FinalDamageMultipliesTheBonusesAndTruncates) {
    struct Case {
        double base, skill, crit, monster, elemental;
        bool isCrit;
        int64_t damage;
    };
    // Each bonus is a factor of 1 + bonus, and the crit factor counts only on a critical hit: 100
    // x 1.5 x 2 x 1.2 = 360, or 180 without it. The last case does not fit in 32 bits.
    for (const Case& c : {Case{100, 0.5, 1.0, 0.2, 0, true, 360}, Case{100, 0.5, 1.0, 0.2, 0, false, 180},
                          Case{10.9, 0, 0, 0, 0, false, 10}, Case{3e12, 0, 0, 0, 0.5, false, int64_t(4.5e12)}}) {
        SCOPED_TRACE(c.damage);
        DamageCalc& d = DamageCalc::make(c.base, ElementType::Fire)
                            .setIsCritical(c.isCrit)
                            .updateDamageBuffSkill(c.skill)
                            .updateDamageBuffCrit(c.crit)
                            .updateDamageBuffMonster(c.monster)
                            .updateDamageBuffElemental(c.elemental);
        EXPECT_EQ(d.damage(), c.damage);
        EXPECT_EQ(&d, &DamageCalc::shared());
    }
    DamageCalc& fresh = DamageCalc::make(50, ElementType::Water);
    EXPECT_EQ(fresh.damage(), 50) << "make leaves no bonus of the hit before";
    EXPECT_FALSE(fresh.isCrit());
}

TEST(GameAccessoriesDamageCalc, StatBuildersKeepValueInStepWithBaseAndBuff) {
    StatBuilder s;
    // Base values add up while the buff multiplies: (2 + 10) x 1.5 = 18, whichever is set first.
    s.updateBuff(0.5f).updateBaseValue(2).updateBaseValue(10);
    EXPECT_FLOAT_EQ(s.value(), 18.f);
    EXPECT_EQ(s.valueInt(), 18);
    EXPECT_FLOAT_EQ(s.inverseValue(), 1.f / 18.f);
    s.reset();
    // After a reset the inverse is the largest float, not a division by zero.
    EXPECT_EQ(s.inverseValue(), std::numeric_limits<float>::max());
    StatBuilderLong l;
    l.updateBaseValue(3e10).updateBuff(1.f);
    EXPECT_EQ(l.valueLong(), int64_t(6e10));
}
