/*
 * Checks how BuffHolder adds up amounts per key, which calls create an entry, and that a reset
 * clears values but keeps keys.
 */
#include <gtest/gtest.h>

#include "Game/Core/Buff/BuffHolder.h"

using namespace Keldo;

TEST(GameCoreBuffHolder, UpdateStackAndResetKeepKeysAsTheStoreSays) {
    BuffHolder h;
    h.update("HeroAtk", 0.f, false);
    EXPECT_EQ(h.map.count("HeroAtk"), 0u) << "an amount of 0 makes no entry";
    h.stack("HeroDef", 0.f, 0.f);
    EXPECT_EQ(h.map.count("HeroDef"), 1u) << "stacking zeros does";
    h.stack("HeroAtk", 10.f, 0.2f);
    BuffHolder other;
    other.stack("HeroAtk", 5.f, 0.3f);
    h.stack(other);
    EXPECT_EQ(h.getBuffValue(BuffEntity::Hero, StatType::Atk), BuffValue(15.f, 0.5f));
    // The flat part is raised by the summed rate: 10+5 = 15, 0.2+0.3 = 0.5, and 15 * (1 + 0.5) =
    // 22.5.
    EXPECT_FLOAT_EQ(h.getBuffValue("HeroAtk").finalValue(), 22.5f);
    EXPECT_EQ(h.getBuffValue(BuffTarget{BuffEntity::Hero, StatType::Atk, Grade::Epic}),
              h.getBuffValue(BuffTarget{BuffEntity::Hero, StatType::Atk, Grade::Common}));
    h.reset();
    EXPECT_EQ(h.map.count("HeroAtk"), 1u);
    EXPECT_EQ(h.getBuffValue("HeroAtk"), BuffValue());
    EXPECT_FALSE(h.toString().empty());
}
