/*
 * Pins down how equipment upgrades are capped, priced and paid for, and what stat bonus a level
 * gives. The fixture starts the hero roster and then the forge, and the tests drive both through
 * static calls, so what one call writes is what the next one reads. Hero level sets the cap,
 * equipment level sets the price and the kind of stone, and canUpgradeEquipment brings cap, levels
 * and reserves together.
 */
#include <gtest/gtest.h>

#include "tests/game/Helper/RosterTestSupport.h"

#include "Helper/EquipmentForge.h"
#include "Helper/HeroRoster.h"

using namespace Keldo;
using Keldo::Testing::RosterRegistryTest;
using Keldo::Testing::startEquipmentForge;
using Keldo::Testing::startHeroRoster;

class HelperEquipmentForge : public RosterRegistryTest {
protected:
    void SetUp() override {
        RosterRegistryTest::SetUp();
        // Equipment caps are worked out from hero levels, so the roster is started before the
        // forge.
        startHeroRoster();
        startEquipmentForge();
    }
    // Hero 1 is a Vanguard.
    const HeroAsset& vanguard() { return *HeroRoster::getHeroAsset(1); }
    void setAll(int heroId, int level) {
        for (StatType stat : {StatType::Atk, StatType::Def, StatType::Hp}) EquipmentForge::setLevel(heroId, stat, level);
    }
};

TEST_F(HelperEquipmentForge, CapFollowsTheHeroLevel) {
    // The cap is five levels per hero level and stops at 20: level 3 gives 15, level 4 gives 20,
    // and level 25 still gives 20 instead of 125.
    const std::pair<int, int> caps[] = {{0, 0}, {1, 5}, {3, 15}, {4, 20}, {25, 20}};
    for (const auto& [heroLevel, cap] : caps) {
        HeroRoster::heroLevelStore().setLevel(7, heroLevel);
        EXPECT_EQ(EquipmentForge::getMaxLevelCanUpgrade(7), cap) << heroLevel;
    }
    EXPECT_EQ(EquipmentForge::getMaxLevelCanUpgrade(21), 0);
}

TEST_F(HelperEquipmentForge, LevelsPerHeroAndStatWithBonus) {
    // The id reads as the hero id followed by a stat digit: 12, then 2 for Def. Such an id can
    // equal another hero's id, so equipment and hero levels must not share keys.
    EXPECT_EQ(EquipmentForge::buildHeroEquipmentLevelId(12, StatType::Def), 122);
    EXPECT_EQ(EquipmentForge::getLevel(1, StatType::Atk), 1);
    EXPECT_EQ(EquipmentForge::getStatBuffValueByLevel(vanguard(), StatType::Atk), BuffValue());

    EquipmentForge::setLevel(1, StatType::Atk, 6);
    EquipmentForge::increasingLevel(1, StatType::Def, 2);
    EquipmentForge::increasingLevel(1, StatType::Hp, 1);
    EXPECT_EQ(EquipmentForge::getLevel(1, StatType::Def), 3);
    EXPECT_EQ(EquipmentForge::getLevel(2, StatType::Atk), 1);
    // Each level above 1 adds one growth step: Atk at level 6 gives (6 - 1) * 4 = 20, Def at 3
    // gives 2 * 5 = 10, Hp at 2 gives 1 * 30 = 30.
    EXPECT_EQ(EquipmentForge::getStatBuffValueByLevel(vanguard(), StatType::Atk), BuffValue(20.f, 0.f));
    EXPECT_EQ(EquipmentForge::getStatBuffValueByLevel(vanguard(), StatType::Def), BuffValue(10.f, 0.f));
    EXPECT_EQ(EquipmentForge::getStatBuffValueByLevel(vanguard(), StatType::Hp), BuffValue(30.f, 0.f));
    EXPECT_EQ(EquipmentForge::getStatBuffValueByLevel(vanguard(), StatType::CritRate), BuffValue());
    // Equipment entries sit under their own key family, apart from hero levels.
    EXPECT_EQ(HeroRoster::heroLevelStore().getLevel(11, 0), 1);

    EXPECT_FALSE(EquipmentForge::isReachedLevelToUnlock(1, StatType::Hp));
    EquipmentForge::setLevel(1, StatType::Hp, 5);
    EXPECT_TRUE(EquipmentForge::isReachedLevelToUnlock(1, StatType::Hp));
}

TEST_F(HelperEquipmentForge, StoneCosts) {
    // Four stones per level plus one: level 6 costs 6 * 4 + 1 = 25.
    const std::pair<int, int> enhancement[] = {{1, 5}, {4, 17}, {6, 25}, {19, 77}};
    for (const auto& [level, price] : enhancement)
        EXPECT_EQ(EquipmentForge::getPriceEnhancementStoneUpgrade(level), price) << level;
    // Two stones per five levels plus one: level 15 costs 3 * 2 + 1 = 7.
    const std::pair<int, int> advancement[] = {{5, 3}, {10, 5}, {15, 7}, {20, 9}};
    for (const auto& [level, price] : advancement)
        EXPECT_EQ(EquipmentForge::getPriceAdvancementStoneUpgrade(level), price) << level;
}

TEST_F(HelperEquipmentForge, CanUpgradeNeedsRoomAndTheRightStones) {
    HeroRoster::heroLevelStore().setLevel(1, 4);
    setAll(1, 20);
    EquipmentForge::setReserveStone(100);
    EquipmentForge::setReserveStone(Profession::Vanguard, 100);
    EXPECT_TRUE(EquipmentForge::isReachedMaxLevelCanUpGrade(1, StatType::Atk));
    EXPECT_FALSE(EquipmentForge::canUpgradeEquipment(vanguard()));

    // Atk and Def stay at the cap of 20, so the answer hangs on Hp alone. Level 5 is paid from the
    // shared reserve at a price of 3.
    EquipmentForge::setLevel(1, StatType::Hp, 5);
    EquipmentForge::setReserveStone(2);
    EXPECT_FALSE(EquipmentForge::canUpgradeEquipment(vanguard()));
    EquipmentForge::setReserveStone(3);
    EXPECT_TRUE(EquipmentForge::canUpgradeEquipment(vanguard()));

    // Level 6 is paid with the hero's own profession stones, price 25. The empty shared reserve
    // does not block it, and 100 Ronin stones do not make up for one missing Vanguard stone.
    EquipmentForge::setReserveStone(0);
    EquipmentForge::setLevel(1, StatType::Hp, 6);
    EquipmentForge::setReserveStone(Profession::Vanguard, 24);
    EquipmentForge::setReserveStone(Profession::Ronin, 100);
    EXPECT_FALSE(EquipmentForge::canUpgradeEquipment(vanguard()));
    EquipmentForge::setReserveStone(Profession::Vanguard, 25);
    EXPECT_TRUE(EquipmentForge::canUpgradeEquipment(vanguard()));

    HeroRoster::heroLevelStore().setLevel(1, 1); // cap 5: level 6 is above it
    EXPECT_FALSE(EquipmentForge::canUpgradeEquipment(vanguard()));
}

TEST_F(HelperEquipmentForge, GrowthRows) {
    EXPECT_EQ(EquipmentForge::getValueBuffIncrement(Profession::Vanguard, StatType::CritRate), 0.f);
    EXPECT_EQ(EquipmentForge::getValueBuffIncrement(Profession::Striker, StatType::Atk), 4.f);
    EXPECT_EQ(EquipmentForge::getValueBuffIncrement(Profession::None, StatType::Def), 5.f);
    EXPECT_EQ(EquipmentForge::getValueBuffIncrement(Profession::Luminar, StatType::Hp), 30.f);
    EXPECT_EQ(EquipmentForge::getValueBuffIncrement(Profession(9), StatType::Hp), 0.f);
}

TEST_F(HelperEquipmentForge, StonesPerProfessionAndShared) {
    // Updates add a signed amount: 5 - 1 leaves 4 for Vanguard. The overload without a profession
    // keeps its own count and is not a total of the others.
    EquipmentForge::updateReserveStone(Profession::Vanguard, 5);
    EquipmentForge::updateReserveStone(Profession::Ronin, 2);
    EquipmentForge::updateReserveStone(Profession::Vanguard, -1);
    EquipmentForge::updateReserveStone(3);
    EquipmentForge::updateReserveStone(Profession(9), 7);
    EXPECT_EQ(EquipmentForge::getReserveStone(Profession::Vanguard), 4);
    EXPECT_EQ(EquipmentForge::getReserveStone(Profession::Ronin), 2);
    EXPECT_EQ(EquipmentForge::getReserveStone(Profession::Striker), 0);
    EXPECT_EQ(EquipmentForge::getReserveStone(Profession(9)), 7);
    EXPECT_EQ(EquipmentForge::getReserveStone(Profession(8)), 0);
    EXPECT_EQ(EquipmentForge::getReserveStone(), 3);
}

TEST_F(HelperEquipmentForge, EffectTextFillsTheDescription) {
    EquipmentAsset equipment;
    equipment.description = "Meat spells deal {0} more damage for {1} s.";
    equipment.listValue = {ValueFormation(0.1f, true), ValueFormation(2.5f, false)};
    EXPECT_EQ(EquipmentForge::getEquipmentEffect(equipment), "Meat spells deal 10% more damage for 2.5 s.");
    // With no values to insert, the text comes back with its placeholders still in it.
    equipment.listValue.clear();
    EXPECT_EQ(EquipmentForge::getEquipmentEffect(equipment), equipment.description);
}
