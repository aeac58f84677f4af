/*
 * Checks the static hero roster: which heroes are owned, how the formation, cards and prices
 * follow from hero levels, how random draws behave, and how skins and talents are recorded. Cases
 * that need heroes run on a registry fixture, and most of them call startHeroRoster first, which
 * grants the default heroes at level 1 and fills the formation that later steps edit. The
 * HelperHeroCosts cases use plain TEST because they pass their inputs straight to price and power
 * formulas. Since levels, formation and sort order sit behind static members, steps inside one
 * case build on each other and cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include "tests/game/Helper/RosterTestSupport.h"

#include "Helper/HeroRoster.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>

using namespace Keldo;
using Keldo::Testing::RosterRegistryTest;
using Keldo::Testing::startHeroRoster;

namespace {

// Turns a slot list into plain ids so a whole party can be compared in one expectation. An empty
// slot is a null pointer and becomes 0, which cannot be mistaken for a hero here because the
// registry's ids run from 1 to 24.
std::vector<int> idsOf(const std::vector<HeroAsset*>& heroes) {
    std::vector<int> ids;
    for (const HeroAsset* hero : heroes) ids.push_back(hero != nullptr ? hero->id : 0);
    return ids;
}

} // namespace

// Adds nothing to the shared fixture; it gives these cases their own suite name in the test
// output.
class HelperHeroRoster : public RosterRegistryTest {};

// Starting the roster has to be repeatable: the first start grants levels, and a later start must
// leave stored levels as they are and rebuild the owned list from them.
TEST_F(HelperHeroRoster, FirstStartOwnsTheDefaultHeroesAndLaterStartsKeepLevels) {
    startHeroRoster();
    // Ids 1 to 20 are the defaults and get level 1; 21 to 24 exist in the registry but stay at
    // level 0, meaning not owned.
    for (int id = 1; id <= 24; ++id)
        EXPECT_EQ(HeroRoster::getHeroLevel(*HeroRoster::getHeroAsset(id)), id <= 20 ? 1 : 0) << id;
    EXPECT_EQ(HeroRoster::getHeroAsset(99), nullptr);

    // After the start the registry list is ordered by grade, so a hero's position says nothing
    // about its id. The lookup of id 7 below shows that getHeroAsset still matches by id after the
    // sort.
    const std::vector<HeroAsset>& sorted = PersistenceAsset::instance().listHero;
    for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_LE(int(sorted[i - 1].grade), int(sorted[i].grade));
    EXPECT_EQ(HeroRoster::getHeroAsset(7)->id, 7);
    // ASSERT stops the case on a wrong count. With 20 entries and none above id 20, the owned list
    // holds the default heroes.
    ASSERT_EQ(HeroRoster::listHeroAssetOwned.size(), 20u);
    for (const HeroAsset* owned : HeroRoster::listHeroAssetOwned) EXPECT_LE(owned->id, 20);

    // One default hero is raised and one hero outside the defaults becomes owned, so the second
    // start meets both kinds of stored level.
    HeroRoster::heroLevelStore().setLevel(2, 7);
    HeroRoster::heroLevelStore().setLevel(21, 2);
    startHeroRoster();
    EXPECT_EQ(HeroRoster::heroLevelStore().getLevel(2, 0), 7);
    EXPECT_EQ(HeroRoster::heroLevelStore().getLevel(21, 0), 2);
    EXPECT_EQ(HeroRoster::heroLevelStore().getLevel(22, 0), 0);
    // The 20 defaults plus hero 21, which counts as owned because its stored level is above 0.
    // Hero 22 was never given a level and stays out.
    EXPECT_EQ(HeroRoster::listHeroAssetOwned.size(), 21u);
}

// The formation holds two lists of different length: 20 current heroes, but a party of six slots
// taken from the front.
TEST_F(HelperHeroRoster, FormationKeepsTwentyDefaultsButAPartyTakesSix) {
    startHeroRoster();
    FormationSlots<HeroRoster, HeroAsset>& formation = HeroRoster::heroFormation();
    EXPECT_EQ(formation.listCurrentAsset.size(), 20u);
    EXPECT_EQ(idsOf(formation.listSlottedAsset()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // With the six slots filled there is no room, which addToEmptySlot reports as -1 instead of
    // replacing a hero.
    EXPECT_EQ(formation.addToEmptySlot(HeroRoster::getHeroAsset(21)), -1);

    // Formation 3 has not been edited yet and shows the same six defaults, so removing slot 0
    // gives 0, 2, 3, 4, 5, 6.
    formation.setFormationId(3);
    formation.remove(0);
    // Removing leaves a hole and does not shift the others forward, so the remaining heroes keep
    // their slot numbers.
    EXPECT_EQ(idsOf(formation.listSlottedAsset()), (std::vector<int>{0, 2, 3, 4, 5, 6}));
    // The return value is the index of the slot that was filled, here the hole at 0.
    EXPECT_EQ(formation.addToEmptySlot(HeroRoster::getHeroAsset(21)), 0);
    EXPECT_EQ(idsOf(formation.listSlottedAsset()), (std::vector<int>{21, 2, 3, 4, 5, 6}));

    // Saving replaces the whole party. A list of one hero reads back as one entry, not as one hero
    // followed by five empty slots.
    formation.save({HeroRoster::getHeroAsset(9)});
    EXPECT_EQ(idsOf(formation.listSlottedAsset()), std::vector<int>{9});
}

// Card costs follow the hero's level: 1 card at level 0 and, for the levels tried here, four times
// the level after that (1 gives 4, 3 gives 12, 24 gives 96).
TEST_F(HelperHeroRoster, SpareCardsPayForLevels) {
    startHeroRoster();
    EXPECT_EQ(HeroRoster::getUpgradeCardCost(21), 1);
    // Adding cards spends them at once when they cover the cost. Of the 3 cards, 1 unlocks hero 21
    // at level 1; the 2 left do not reach the next cost of 4 and stay in reserve.
    HeroRoster::reservedCards().updateReservedCard(21, 3);
    EXPECT_EQ(HeroRoster::getHeroLevel(*HeroRoster::getHeroAsset(21)), 1);
    EXPECT_EQ(HeroRoster::reservedCards().getReservedCards(21), 2);
    EXPECT_EQ(HeroRoster::getUpgradeCardCost(*HeroRoster::getHeroAsset(21)), 4);

    HeroRoster::heroLevelStore().setLevel(5, 3);
    EXPECT_EQ(HeroRoster::getUpgradeCardCost(5), 12);
    // Level 24 is the last step below the cap of 25: it still has a price and does not count as
    // the maximum until the upgrade below.
    HeroRoster::heroLevelStore().setLevel(5, 24);
    EXPECT_EQ(HeroRoster::getUpgradeCardCost(5), 96);
    EXPECT_FALSE(HeroRoster::heroLevelStore().isReachedMaxLevel(5));
    HeroRoster::heroLevelStore().upgrade(5);
    EXPECT_TRUE(HeroRoster::heroLevelStore().isReachedMaxLevel(5));

    // The second argument is a change, not a new total: 4 - 1 leaves 3. A hero with no record,
    // such as 6, reads as 0.
    HeroRoster::updateUnusedCard(5, 4);
    HeroRoster::updateUnusedCard(5, -1);
    EXPECT_EQ(HeroRoster::getUnusedCardCount(5), 3);
    EXPECT_EQ(HeroRoster::getUnusedCardCount(6), 0);
}

TEST(HelperHeroCosts, LevelUpgradeGoldPriceIsExactIn64Bits) {
    // The price starts at 500 and doubles per level, so level n costs 500 * 2^(n-1); level 8 gives
    // 500 * 128 = 64000. Levels of 0 and below cost nothing. Level 23 is the last price that fits
    // in 32 signed bits.
    const std::pair<int, int64_t> prices[] = {
        {-3, 0}, {0, 0}, {1, 500}, {2, 1000}, {8, 64000}, {10, 256000}, {23, 2097152000LL},
        {24, 4194304000LL}, {25, 8388608000LL},
    };
    for (const auto& [level, price] : prices) EXPECT_EQ(HeroRoster::getLevelUpgradeGoldPrice(level), price) << level;
    // Doubling this far leaves the 64-bit range, so the price is held at the largest int64_t
    // instead of wrapping to a small or negative number.
    EXPECT_EQ(HeroRoster::getLevelUpgradeGoldPrice(1000), std::numeric_limits<int64_t>::max());
}

// Guards the comparison as well as the price. Cut to 32 bits, the level 24 price of 4194304000
// would become -100663296 and look affordable to a player with almost no gold.
TEST(HelperHeroCosts, PricesPastThirtyTwoBitsAreComparedExactly) {
    constexpr int64_t int32Max = std::numeric_limits<int32_t>::max();
    EXPECT_TRUE(HeroRoster::isLevelUpgradeGoldAffordable(23, int32Max));
    EXPECT_FALSE(HeroRoster::isLevelUpgradeGoldAffordable(24, int32Max));
    EXPECT_TRUE(HeroRoster::isLevelUpgradeGoldAffordable(24, 4194304000LL));
    // One gold short of the price must fail and the exact price must pass, so the comparison is
    // "at least" and loses no digits.
    EXPECT_FALSE(HeroRoster::isLevelUpgradeGoldAffordable(25, 8388607999LL));
    EXPECT_TRUE(HeroRoster::isLevelUpgradeGoldAffordable(25, 8388608000LL));
    EXPECT_TRUE(HeroRoster::isLevelUpgradeGoldAffordable(1, 500));
    EXPECT_FALSE(HeroRoster::isLevelUpgradeGoldAffordable(1, 499));
}

TEST(HelperHeroCosts, GoldCardAndDiamondTables) {
    // From level 1 the values fit (level + 1) times a rate that steps up: 1000 at levels 1 and 2,
    // 1500 at 3 and 5, 3000 at 6 and 8, 5000 at 9 and 20. Level 0 has its own price of 15000, and
    // a negative level costs 0.
    const std::pair<int, int> goldByLevel[] = {{-1, 0}, {0, 15000}, {1, 2000}, {2, 3000}, {3, 6000},
                                               {5, 9000}, {6, 21000}, {8, 27000}, {9, 50000}, {20, 105000}};
    for (const auto& [level, gold] : goldByLevel) EXPECT_EQ(HeroRoster::getUpgradeGoldCostByLevel(level), gold) << level;

    // By grade the cost fits (level + 1) times a rate per grade: Epic at level 2 is 3 * 1500 =
    // 4500, Legendary at level 1 is 2 * 2000 = 4000. None uses the same 500 as Common.
    EXPECT_EQ(HeroRoster::getUpgradeGoldCost(Grade::Epic, 2), 4500);
    EXPECT_EQ(HeroRoster::getUpgradeGoldCost(Grade::Rare, 0), 1000);
    EXPECT_EQ(HeroRoster::getUpgradeGoldCost(Grade::Legendary, 1), 4000);
    EXPECT_EQ(HeroRoster::getUpgradeGoldCost(Grade::Common, 2), 1500);
    EXPECT_EQ(HeroRoster::getUpgradeGoldCost(Grade::None, 0), 500);

    EXPECT_EQ(HeroRoster::getUpgradeCardCost(Grade::Common, 3), 3);
    EXPECT_EQ(HeroRoster::getUpgradeCardCostByLevel(7), 7);
    EXPECT_EQ(HeroRoster::getLevelForLevelUpgrade(0), 1);
    EXPECT_EQ(HeroRoster::getLevelForLevelUpgrade(3), 12);

    // Grade(9) is no named grade here; it checks that an unknown value falls back to the same 500
    // as None.
    const std::pair<Grade, int> diamonds[] = {{Grade::None, 500}, {Grade::Common, 10}, {Grade::Rare, 20},
                                              {Grade::Epic, 40}, {Grade::Legendary, 80}, {Grade(9), 500}};
    for (const auto& [grade, price] : diamonds) EXPECT_EQ(HeroRoster::getPriceDiamond(grade), price) << int(grade);

    // Talents unlock five levels apart, at 5 * (index + 1). A negative index is treated like 0, so
    // -3 gives 5 and not -10.
    const std::pair<int, int> talentLevels[] = {{-3, 5}, {0, 5}, {1, 10}, {2, 15}};
    for (const auto& [index, level] : talentLevels) EXPECT_EQ(HeroRoster::getUnlockLevelForTalent(index), level) << index;
}

// A profession of None, or a number beyond the five that can be drawn, gives power 0 whatever the
// stats are.
TEST(HelperHeroCosts, PowerFormulas) {
    EXPECT_EQ(HeroRoster::getHeroPower(Profession::None, 100.f, 50.f, 1000.f), 0);
    // Both non-zero results fit the first two values plus a tenth of the third: 100 + 50 + 100 =
    // 250, and 10.4 + 0.3 + 0.99 = 11.69, which becomes 11 and not 12.
    EXPECT_EQ(HeroRoster::getHeroPower(Profession::Vanguard, 100.f, 50.f, 1000.f), 250);
    EXPECT_EQ(HeroRoster::getHeroPower(Profession::Striker, 10.4f, 0.3f, 9.9f), 11);
    EXPECT_EQ(HeroRoster::getHeroPower(Profession(6), 100.f, 50.f, 1000.f), 0);

    // Each level above 1 adds 30% of the base, without compounding. At level 25 that is 45.5 * (1
    // + 24 * 0.3) = 373.1, returned as 373.
    EXPECT_EQ(HeroRoster::getAttackPowerByLevel(100.f, 1), 100);
    EXPECT_EQ(HeroRoster::getAttackPowerByLevel(100.f, 2), 130);
    EXPECT_EQ(HeroRoster::getAttackPowerByLevel(45.5f, 25), 373);
}

TEST_F(HelperHeroRoster, PowerAndLevelBonusOfAHero) {
    startHeroRoster();
    // A freshly made RHero has no asset assigned yet; its power must come out as 0 instead of
    // failing.
    RHero runHero;
    EXPECT_EQ(HeroRoster::calculateHeroPower(runHero), 0);
    runHero.heroAsset = HeroRoster::getHeroAsset(3);
    EXPECT_EQ(HeroRoster::calculateHeroPower(runHero), 43);

    HeroRoster::heroLevelStore().setLevel(3, 4);
    // Level 4 gives 0.4, which fits 10% per level, and the bonus is purely a percentage. The
    // percent is compared with a float tolerance because 0.4 has no exact binary form.
    const BuffValue bonus = HeroRoster::getBuffValueByLevel(*runHero.heroAsset);
    EXPECT_EQ(bonus.value, 0.f);
    EXPECT_FLOAT_EQ(bonus.percent, 0.4f);
}

TEST_F(HelperHeroRoster, RandomDrawsByGradeAreUniformAndReplayable) {
    std::set<int> rare;
    // With six Rare heroes, 300 uniform draws miss one of them with a chance of about 10^-23.
    // Comparing the whole set also shows that no id of another grade is returned.
    for (int i = 0; i < 300; ++i) rare.insert(HeroRoster::getRandomHeroIdFromGrade(Grade::Rare));
    EXPECT_EQ(rare, (std::set<int>{2, 6, 10, 14, 18, 22}));

    // Seeds inside the lambda, so each call starts from the same generator state and the two
    // sequences must match draw for draw.
    const auto drawSequence = [] {
        Engine::Random::seed(77);
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) out.push_back(HeroRoster::getRandomHeroIdFromGrade(Grade::Legendary));
        return out;
    };
    EXPECT_EQ(drawSequence(), drawSequence());

    // The number of draws is part of the behaviour: an extra one would shift each later result of
    // a seeded run. A pick costs one draw, and a grade without heroes returns 0 without drawing.
    const uint64_t before = Engine::Random::drawCount();
    HeroRoster::getRandomHeroIdFromGrade(Grade::Epic);
    EXPECT_EQ(Engine::Random::drawCount(), before + 1);
    EXPECT_EQ(HeroRoster::getRandomHeroIdFromGrade(Grade::None), 0);
    EXPECT_EQ(Engine::Random::drawCount(), before + 1);

    std::set<int> any, professions;
    for (int i = 0; i < 600; ++i) {
        any.insert(HeroRoster::getRandomPlayerId());
        professions.insert(HeroRoster::getRandomHeroProfession());
    }
    // 24 different ids with a smallest of 1 and a largest of 24 can only be the ids 1 to 24, so
    // the whole registry is reachable, including heroes that are not owned.
    EXPECT_EQ(any.size(), 24u);
    EXPECT_EQ(*any.begin(), 1);
    EXPECT_EQ(*any.rbegin(), 24);
    EXPECT_EQ(professions, (std::set<int>{1, 2, 3, 4, 5}));

    std::set<Grade> patrol;
    for (int i = 0; i < 300; ++i) patrol.insert(HeroRoster::patrolFragmentGradeWeights.getRandomObject());
    // Legendary must not turn up among the patrol fragments.
    EXPECT_EQ(patrol, (std::set<Grade>{Grade::Common, Grade::Rare, Grade::Epic}));
}

TEST_F(HelperHeroRoster, EmptyRegistryDrawsNothing) {
    // Swaps the fixture's registry for an empty one. Picking from no candidates has to return 0
    // before the generator is touched.
    PersistenceAsset::install(std::make_unique<PersistenceAsset>());
    const uint64_t before = Engine::Random::drawCount();
    EXPECT_EQ(HeroRoster::getRandomPlayerId(), 0);
    EXPECT_EQ(HeroRoster::getRandomHeroIdFromGrade(Grade::Rare), 0);
    EXPECT_EQ(Engine::Random::drawCount(), before);
}

TEST_F(HelperHeroRoster, SkinsAreKeptApartFromHeroLevels) {
    startHeroRoster();
    // The combined id is the hero id times 10 plus the skin number, and extractSkinInfo splits it
    // again at the last digit. The split is reversible as long as the skin number stays a single
    // digit.
    EXPECT_EQ(HeroRoster::buildSkinLevelId(12, 3), 123);
    EXPECT_EQ(HeroRoster::extractSkinInfo(123).value1, 12);
    EXPECT_EQ(HeroRoster::extractSkinInfo(123).value2, 3);

    // Hero 12 and skin 2 of hero 1 share the number 12. The skin must not look unlocked because
    // the hero has a level, and unlocking it must not set that level back from 5.
    HeroRoster::heroLevelStore().setLevel(12, 5);
    EXPECT_FALSE(HeroRoster::isSkinUnlocked(1, 2)); // skin id 12, the id of an owned hero
    // The two overloads write the same kind of record: one takes the combined id, the other the
    // hero and skin separately.
    HeroRoster::setSkinUnlocked(123);
    HeroRoster::setSkinUnlocked(1, 2);
    EXPECT_TRUE(HeroRoster::isSkinUnlocked(12, 3));
    EXPECT_TRUE(HeroRoster::isSkinUnlocked(1, 2));
    EXPECT_FALSE(HeroRoster::isSkinUnlocked(12, 2));
    EXPECT_EQ(HeroRoster::heroLevelStore().getLevel(12, 0), 5);

    // Skin 1 counts as worn until another is chosen. The choice is kept per hero and holds one
    // skin, so picking 4 for hero 5 drops 1 there and leaves hero 6 alone.
    EXPECT_EQ(HeroRoster::getPickedUpSkin(5), 1);
    EXPECT_TRUE(HeroRoster::isSkinPickedUp(5, 1));
    HeroRoster::setPickedUpSkin(5, 4);
    EXPECT_TRUE(HeroRoster::isSkinPickedUp(5, 4));
    EXPECT_FALSE(HeroRoster::isSkinPickedUp(5, 1));
    EXPECT_EQ(HeroRoster::getPickedUpSkin(6), 1);
}

TEST_F(HelperHeroRoster, SkillValuesAndNames) {
    // Hero lookup works here without startHeroRoster, since the fixture already supplies the
    // registry.
    const HeroAsset& hero = *HeroRoster::getHeroAsset(3);
    // The first index selects a list of values and the second an entry in it. Hero 3 has one list
    // with two entries, so (0, 2) and (1, 0) are both just past the end; hero 1 has nothing at (0,
    // 0). Bad indexes throw instead of returning a default.
    EXPECT_FLOAT_EQ(HeroRoster::getValueHeroSkill(hero, 0, 0), 1.5f);
    EXPECT_FLOAT_EQ(HeroRoster::getValueHeroSkill(hero, 0, 1), 3.f);
    EXPECT_THROW(HeroRoster::getValueHeroSkill(hero, 0, 2), std::out_of_range);
    EXPECT_THROW(HeroRoster::getValueHeroSkill(hero, 1, 0), std::out_of_range);
    EXPECT_THROW(HeroRoster::getValueHeroSkill(*HeroRoster::getHeroAsset(1), 0, 0), std::out_of_range);

    EXPECT_EQ(HeroRoster::getStringProfession(Profession::None), "");
    EXPECT_EQ(HeroRoster::getStringProfession(Profession::Arcanist), "Arcanist");
    EXPECT_EQ(HeroRoster::getQualityGradeName(Grade::Legendary), "Legendary");

    // Tries the effect numbers 0 to 11 and collects those classed as debuffs, so a change to one
    // of them shows up as a difference between two sets.
    std::set<int> debuffs;
    for (int kind = 0; kind <= 11; ++kind)
        if (HeroRoster::isHeroDebuffEffect(StatusEffectType(kind))) debuffs.insert(kind);
    EXPECT_EQ(debuffs, (std::set<int>{1, 2, 3, 4, 7, 8, 10}));

    // The sort order is static and toggles between two values. Switching twice checks the way back
    // and leaves it at Grade as it was found.
    EXPECT_EQ(HeroRoster::sorting, HeroSorting::Grade);
    HeroRoster::switchSorting();
    EXPECT_EQ(HeroRoster::sorting, HeroSorting::Level);
    HeroRoster::switchSorting();
    EXPECT_EQ(HeroRoster::sorting, HeroSorting::Grade);
}

TEST_F(HelperHeroRoster, HeroTalentFlagsAndEmptyBuffs) {
    // A talent flag belongs to its own number: setting 10 must not make 5 read as unlocked.
    EXPECT_FALSE(HeroRoster::isHeroTalentUnlocked(10));
    HeroRoster::setHeroTalentUnlock(10);
    EXPECT_TRUE(HeroRoster::isHeroTalentUnlocked(10));
    EXPECT_FALSE(HeroRoster::isHeroTalentUnlocked(5));

    // Talent 10 is unlocked at this point, yet the built holder, the same holder after being
    // passed through getHeroTalentBuff, and the player's buffs all contain no entries.
    BuffHolder holder = HeroRoster::buildHeroTalentBuff();
    HeroRoster::getHeroTalentBuff(holder);
    EXPECT_TRUE(holder.map.empty());
    EXPECT_TRUE(HeroRoster::getPlayerBuff().map.empty());
}
