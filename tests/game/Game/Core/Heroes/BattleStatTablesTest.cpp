/*
 * Checks how the final battle numbers of heroes and enemies are put together from an asset's base
 * stats, the player's buffs and the star or level. The fixture boots the assets and clears the
 * player's buffs, and each case sets just the bonuses it needs before building the stats. The two
 * formulas differ: a hero's percent bonus also multiplies the flat one, while an enemy's flat
 * bonus is added last.
 */
#include <gtest/gtest.h>

#include "AssetData/EnemyAsset.h"
#include "AssetData/HeroAsset.h"
#include "Game/Core/Enemys/EnemyBattleStat.h"
#include "Game/Core/Heroes/HeroBattleStat.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::Testing::TestWorld;

namespace {

class GameCoreBattleStats : public ::testing::Test {
protected:
    void SetUp() override {
        world.create("Startup")->addComponent<InitScript>();
        world.step();
        player = world.create("Player")->addComponent<PlayerMain>();
        // Only the bonuses a case sets.
        player->outterBuff = BuffHolder{};
        player->innerBuff = BuffHolder{};
    }
    // Sets the flat and the percent part of one bonus; the last argument of update tells them
    // apart. Percents are fractions, so 0.1f means 10 %.
    void buff(BuffEntity entity, StatType stat, float value, float percent) {
        player->innerBuff.update(BuffTarget{entity, stat}, value, false);
        player->innerBuff.update(BuffTarget{entity, stat}, percent, true);
    }

    TestWorld world;
    PlayerMain* player = nullptr;
};

TEST_F(GameCoreBattleStats, HeroIsBasePlusBuffsWithTheStarOnAttackDefenceAndHp) {
    HeroAsset asset;
    asset.mapBaseStat.entries = {{StatType::Atk, {100, 0}},     {StatType::Def, {10, 0}},
                                 {StatType::Hp, {1000, 0.5f}},  {StatType::AtkSpeed, {2, 0}},
                                 {StatType::AtkRange, {3, 0}},  {StatType::CritRate, {0.3f, 0.1f}},
                                 {StatType::MovSpeed, {9, 0}}};
    buff(BuffEntity::Hero, StatType::Atk, 20, 0.1f);
    buff(BuffEntity::Hero, StatType::CritRate, 0, 0.05f);
    struct Case {
        int star;
        float atk, def, hp;
    };
    // Attack is (100 + 20) * 1.1 = 132 at star 1; star 2 multiplies by 1.15 and star 3 by 1.3,
    // giving 151.8 and 171.6. HP uses the percent of its own base entry: 1000 * 1.5 = 1500 before
    // the star.
    for (const Case& c : {Case{1, 132, 10, 1500}, Case{2, 151.8f, 11.5f, 1725}, Case{3, 171.6f, 13, 1950}}) {
        SCOPED_TRACE(c.star);
        RHero hero;
        hero.setData(player, &asset, c.star);
        const HeroBattleStat& s = *hero.battleStat();
        EXPECT_FLOAT_EQ(s.atkDmg(), c.atk);
        EXPECT_FLOAT_EQ(s.def(), c.def);
        EXPECT_FLOAT_EQ(s.maxHp(), c.hp);
        EXPECT_FLOAT_EQ(s.atkSpeed(), 2) << "speed, range and crit rate ignore the star";
        EXPECT_FLOAT_EQ(s.atkRange(), 3);
        // 0.1 from the base entry plus 0.05 from the buff; the flat 0.3 is ignored.
        EXPECT_FLOAT_EQ(s.critRate(), 0.15f) << "only the percent parts make the crit rate";
        // The asset's entry of 9 does not reach this stat.
        EXPECT_EQ(s.movSpeed(), 0.f);
    }
    HeroAsset bare;
    RHero none;
    none.setData(player, &bare, 3);
    EXPECT_FLOAT_EQ(none.battleStat()->atkDmg(), 20 * 1.1f * 1.3f) << "no base attack: the buff alone";
}

TEST_F(GameCoreBattleStats, EnemyGrowsPerLevelAboveOneThenTakesTheRunsBonuses) {
    EnemyAsset asset;
    asset.mapBaseStat.entries = {{StatType::Atk, {100, 0.9f}}, {StatType::Hp, {1000, 0}}, {StatType::Def, {10, 0}},
                                 {StatType::AtkSpeed, {1, 0}}, {StatType::AtkRange, {2, 0}}};
    struct Case {
        const char* name;
        int level;
        float atkFlat, atkPct, hpPct;
        float atk, hp, def, speed;
    };
    // Each level above 1 adds 5 % of the base to attack, 25 % to HP and 10 % to defence, without
    // compounding. At level 5 attack is 100 * 1.2 = 120, then * 1.2 for the bonus and + 10 flat =
    // 154. At level 3 HP is 1000 * 1.5 * 0.5 = 750.
    const Case cases[] = {
        {"level 1, no bonus: the base (percent unused)", 1, 0, 0, 0, 100, 1000, 10, 1},
        {"level 0 counts as 1", 0, 0, 0, 0, 100, 1000, 10, 1},
        {"level 5 with an attack bonus", 5, 10, 0.2f, 0, 154, 2000, 14, 1},
        {"level 3 with half hp", 3, 0, 0, -0.5f, 110, 750, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that no row starts with the bonuses of the row before.
        player->innerBuff = BuffHolder{};
        buff(BuffEntity::Enemy, StatType::Atk, c.atkFlat, c.atkPct);
        buff(BuffEntity::Enemy, StatType::Hp, 0, c.hpPct);
        EnemyBattleStat s(&asset, c.level, player);
        EXPECT_FLOAT_EQ(s.attack(), c.atk);
        EXPECT_FLOAT_EQ(s.maxHp(), c.hp);
        EXPECT_FLOAT_EQ(s.defense(), c.def);
        EXPECT_FLOAT_EQ(s.atkSpeed(), c.speed) << "speed does not grow with the level";
        EXPECT_FLOAT_EQ(s.atkRange(), 2);
    }
    EnemyAsset bare;
    player->innerBuff = BuffHolder{};
    buff(BuffEntity::Enemy, StatType::Def, 7, 0);
    // With no base there is nothing for level 4 to grow, and the flat bonus itself is not scaled
    // by level.
    EXPECT_FLOAT_EQ(EnemyBattleStat(&bare, 4, player).defense(), 7) << "missing base: the flat bonus";
}

} // namespace
