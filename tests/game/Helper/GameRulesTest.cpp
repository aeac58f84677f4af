/*
 * Checks the small rule helpers of a run: enemy lookups, magic card buffs, prices, odds, texts,
 * rates and the switch from one animation to the next. The fixture installs its own registry
 * before each test and removes it afterwards, and the lookups read that registry instead of taking
 * it as an argument. Magic card helpers likewise find the player through the component a test adds
 * to its world. Random results are judged by drawing many times and comparing the set of values
 * seen with the expected one.
 */
#include <gtest/gtest.h>

#include "AssetData/PersistenceAsset.h"
#include "Game/Core/PlayerMain.h"
#include "Helper/BonusCardRules.h"
#include "Helper/EnemyLookup.h"
#include "Helper/FateRules.h"
#include "Helper/GemRules.h"
#include "Helper/MagicCardHelper.h"
#include "Helper/SpellCatalog.h"
#include "Helper/SpineAnimator.h"
#include "Helper/TileTexts.h"
#include "Helper/WaveBonusRules.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/testing/TestWorld.h"

#include <memory>
#include <set>

using namespace Keldo;
using Engine::Testing::TestWorld;

namespace {

EnemyAsset enemy(int id, std::string name = {}) {
    EnemyAsset e;
    e.id = id;
    e.displayName = std::move(name);
    return e;
}

template <typename F>
std::set<int> drawMany(F draw) {
    // Comparing the whole set catches both a value outside the range and one that does not come
    // up. With 16 equally likely values, the chance that 2000 draws miss one is negligible.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(draw());
    return seen;
}

std::set<int> closedRange(int lo, int hi) {
    std::set<int> s;
    for (int i = lo; i <= hi; ++i) s.insert(i);
    return s;
}

class HelperGameRules : public ::testing::Test {
protected:
    void SetUp() override {
        auto registry = std::make_unique<PersistenceAsset>();
        // Id 5 appears twice under different names, which shows which match a lookup takes.
        registry->listEnemy = {enemy(5, "first"), enemy(101), enemy(5, "second")};
        HeroSkillAsset skill;
        skill.valueFormation.listValue = {{0.5f, true}, {12.f, false}};
        registry->listEnemy[0].listSkill = {skill};

        BonusCardAsset heal;
        heal.cardId = BonusCardId::Healing;
        heal.valueFormation.content = "Heal {0}";
        heal.valueFormation.listValue = {{0.3f, true}};
        // Same id as the first card but 0.9 in place of 0.3, so reading the wrong one changes the
        // result.
        BonusCardAsset laterHeal = heal;
        laterHeal.valueFormation.listValue = {{0.9f, true}};
        registry->listBonusCardAsset = {heal, laterHeal};

        SpellAsset spell;
        spell.spellId = SpellId::Trap;
        spell.displayName = "Trap";
        registry->listSpellAsset = {spell};
        // The registry is moved away here, so it has to be complete by now.
        PersistenceAsset::install(std::move(registry));
    }
    // Keeps the next test from reading this one's data.
    void TearDown() override { PersistenceAsset::install(nullptr); }

    TestWorld world;
};

// Builds a card with a single amount, which starts at value for star level 0 and grows by
// increment with each level.
MagicCardAsset card(MagicCardId id, float value, float increment, bool percentage) {
    MagicCardAsset c;
    c.cardId = id;
    c.buffTarget = {BuffEntity::Hero, StatType::Atk};
    c.elemental = ElementType::Fire;
    ValueIncrement v;
    v.value = value;
    v.incrementValue = increment;
    v.incrementInterval = 1;
    v.isPercentage = percentage;
    c.valueIncrement.listValue = {v};
    return c;
}

} // namespace

TEST_F(HelperGameRules, EnemyGradeFollowsTheIdBands) {
    // Both sides of each border are listed: 100 is the last Minion and 1000 the last Elite.
    const struct {
        int id;
        EnemyGrade grade;
    } cases[] = {{1, EnemyGrade::Minion},  {100, EnemyGrade::Minion}, {101, EnemyGrade::Elite},
                 {1000, EnemyGrade::Elite}, {1001, EnemyGrade::Boss}, {1004, EnemyGrade::Boss}};
    for (const auto& c : cases) EXPECT_EQ(EnemyLookup::getEnemyGrade(enemy(c.id)), c.grade) << c.id;
}

TEST_F(HelperGameRules, EnemyLookupTakesTheFirstMatchAndAnswersNoneWhenAbsent) {
    const EnemyAsset* found = EnemyLookup::getEnemyAsset(5);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->displayName, "first");
    EXPECT_EQ(EnemyLookup::getEnemyAsset(6), nullptr);
}

TEST_F(HelperGameRules, RandomEnemyCoversExactlyItsBand) {
    // Draws cover narrower bands than the grades: an Elite id may go up to 1000, but only 101 to
    // 106 come up. Coin gets the Minion band. The drawn ids need not be in the registry, which
    // holds just 5 and 101.
    const struct {
        TileEventType event;
        std::set<int> ids;
    } cases[] = {{TileEventType::Boss, closedRange(1001, 1004)},
                 {TileEventType::Elite, closedRange(101, 106)},
                 {TileEventType::Minion, closedRange(1, 16)},
                 {TileEventType::Coin, closedRange(1, 16)}};
    for (const auto& c : cases)
        EXPECT_EQ(drawMany([&] { return EnemyLookup::getRandomEnemy(c.event); }), c.ids) << int(c.event);
}

TEST_F(HelperGameRules, EnemySkillValueIsReadByIndexAndMissingOnesRaise) {
    const EnemyAsset& e = *EnemyLookup::getEnemyAsset(5);
    EXPECT_FLOAT_EQ(EnemyLookup::getValueEnemySkill(e, 0, 0), 0.5f);
    EXPECT_FLOAT_EQ(EnemyLookup::getValueEnemySkill(e, 0, 1), 12.f);
    // One past the values, one past the skills, and an enemy without skills: each must raise
    // rather than yield a default.
    EXPECT_THROW(EnemyLookup::getValueEnemySkill(e, 0, 2), std::out_of_range);
    EXPECT_THROW(EnemyLookup::getValueEnemySkill(e, 1, 0), std::out_of_range);
    EXPECT_THROW(EnemyLookup::getValueEnemySkill(enemy(9), 0, 0), std::out_of_range);
}

TEST_F(HelperGameRules, MagicCardKeyJoinsEntityStatCardAndElement) {
    EXPECT_EQ(MagicCardHelper::buildTargetKey(card(MagicCardId::AttackTwiceRare, 1.f, 0.f, false)),
              "HeroAtkAttackTwiceRareFire");
}

TEST_F(HelperGameRules, MagicCardBuffUsesEachCardsStarLevelInTheRun) {
    // The holders below are given the addresses of these cards, so the cards must stay alive while
    // the player's list is read.
    const MagicCardAsset twice = card(MagicCardId::AttackTwiceRare, 0.1f, 0.05f, true);
    const MagicCardAsset revive = card(MagicCardId::ReviveRare, 2.f, 1.f, false);
    const MagicCardAsset notHeld = card(MagicCardId::ReviveEpic, 0.f, 1.f, false);
    auto* player = world.create("Player")->addComponent<PlayerMain>();
    player->listCardStarHolder = {std::make_shared<RMagicCard>(&twice, 2), std::make_shared<RMagicCard>(&revive, 3)};

    const MagicCardBuff buff = MagicCardHelper::buildBuff({&twice, &revive, &notHeld});
    // The amount is value plus increment times star level: 0.1 + 0.05 * 2 = 0.2 as a percentage, 2
    // + 1 * 3 = 5 as a plain value. The card not held counts as level 0, which gives 0 + 1 * 0 =
    // 0.
    EXPECT_FLOAT_EQ(buff.getBuffValue("HeroAtkAttackTwiceRareFire").percent, 0.2f);
    EXPECT_FLOAT_EQ(buff.getBuffValue("HeroAtkReviveRareFire").value, 5.f);
    EXPECT_EQ(buff.map.count("HeroAtkReviveEpicFire"), 0u) << "a zero amount adds no entry";

    // The search goes through the held cards and returns the very asset a holder was given.
    EXPECT_EQ(MagicCardHelper::getMagicCardAsset(MagicCardId::ReviveRare), &revive);
    EXPECT_EQ(MagicCardHelper::getMagicCardAsset(MagicCardId::ReviveEpic), nullptr);
}

TEST_F(HelperGameRules, MagicCardLookupsWithoutARunFindNothing) {
    const MagicCardAsset twice = card(MagicCardId::AttackTwiceRare, 0.1f, 0.05f, true);
    EXPECT_EQ(MagicCardHelper::getMagicCardAsset(MagicCardId::AttackTwiceRare), nullptr);
    // Without a player the star level counts as 0, so just the base 0.1 is left.
    EXPECT_FLOAT_EQ(MagicCardHelper::buildBuff({&twice}).getBuffValue("HeroAtkAttackTwiceRareFire").percent, 0.1f);
}

TEST_F(HelperGameRules, PriceTables) {
    const struct {
        Grade grade;
        int magicCard, gem;
    } grades[] = {{Grade::None, 0, 0},     {Grade::Common, 50, 50},       {Grade::Rare, 250, 250},
                  {Grade::Epic, 2500, 1000}, {Grade::Legendary, 0, 2500}};
    for (const auto& g : grades) {
        EXPECT_EQ(MagicCardHelper::getPrice(g.grade), g.magicCard) << int(g.grade);
        EXPECT_EQ(GemRules::getPrice(g.grade), g.gem) << int(g.grade);
    }
    // The index is the card id; both ends, 0 and 12, cost nothing.
    const int bonusPrices[] = {0, 50, 100, 150, 200, 250, 300, 400, 600, 500, 100, 150, 0};
    for (int id = 0; id <= 12; ++id) EXPECT_EQ(BonusCardRules::getPrice(BonusCardId(id)), bonusPrices[id]) << id;
    // 600 and 500 each occur once in the table, so these two checks tie the names to ids 8 and 9.
    EXPECT_EQ(BonusCardRules::getPrice(BonusCardId::Revival), 600);
    EXPECT_EQ(BonusCardRules::getPrice(BonusCardId::Discount), 500);
}

TEST_F(HelperGameRules, MagicCardGradeOddsAre75To20To5) {
    const auto& odds = MagicCardHelper::spawningRateMagicCard;
    // A bound belongs to the grade below it: Common up to 75, Rare up to 75 + 20 = 95, Epic up to
    // 100.
    EXPECT_EQ(odds.objectAtDraw(75.f), Grade::Common);
    EXPECT_EQ(odds.objectAtDraw(75.5f), Grade::Rare);
    EXPECT_EQ(odds.objectAtDraw(95.f), Grade::Rare);
    EXPECT_EQ(odds.objectAtDraw(95.5f), Grade::Epic);
    EXPECT_EQ(odds.objectAtDraw(100.f), Grade::Epic);
}

TEST_F(HelperGameRules, TileTextsCoverEveryEventButNoneAndSacrifice) {
    // Relies on None and Sacrifice lying outside the range from Empty to TowerClimbing. An event
    // added inside it needs both a name and a description.
    for (int e = int(TileEventType::Empty); e <= int(TileEventType::TowerClimbing); ++e) {
        EXPECT_FALSE(TileTexts::getNameTile(TileEventType(e)).empty()) << e;
        EXPECT_FALSE(TileTexts::getDescriptionTile(TileEventType(e)).empty()) << e;
        EXPECT_EQ(TileTexts::getEnemyCountBattle(TileEventType(e)), 1);
    }
    for (TileEventType e : {TileEventType::None, TileEventType::Sacrifice}) {
        EXPECT_EQ(TileTexts::getNameTile(e), "");
        EXPECT_EQ(TileTexts::getDescriptionTile(e), "");
    }
}

TEST_F(HelperGameRules, StatueOfFortuneListIsFreshEachCall) {
    auto list = TileTexts::getTileEventCanInStatueOfFortune();
    EXPECT_EQ(list, (std::vector{TileEventType::Coin, TileEventType::Crock, TileEventType::Treasure1}));
    list.clear();
    EXPECT_EQ(TileTexts::getTileEventCanInStatueOfFortune().size(), 3u);
}

TEST_F(HelperGameRules, FateAndWaveBonusTextsShowPercentagesExceptTheirPlainId) {
    auto bonus = [](int id, float value) {
        WaveBonusAsset a;
        a.id = id;
        a.value1 = value;
        a.description = "Gain {0}";
        return a;
    };
    auto fate = [&](int id, float value) {
        FateAsset f;
        // Assigns just the WaveBonusAsset part; whatever FateAsset adds keeps its defaults.
        static_cast<WaveBonusAsset&>(f) = bonus(id, value);
        return f;
    };
    // The plain id is 2 for fates and 4 for wave bonuses. The other id in each pair has its value
    // multiplied by 100, so 0.25 shows as 25, with no percent sign added.
    EXPECT_EQ(FateRules::getStringFateEffect(fate(2, 3.f)), "Gain 3");
    EXPECT_EQ(FateRules::getStringFateEffect(fate(4, 0.25f)), "Gain 25");
    EXPECT_EQ(WaveBonusRules::getStringWaveBonusEffect(bonus(4, 3.f)), "Gain 3");
    EXPECT_EQ(WaveBonusRules::getStringWaveBonusEffect(bonus(2, 0.25f)), "Gain 25");
    EXPECT_FALSE(WaveBonusRules::shouldAddToHistory(bonus(4, 0.f)));
    EXPECT_TRUE(WaveBonusRules::shouldAddToHistory(bonus(2, 0.f)));
}

TEST_F(HelperGameRules, RatesByColourGrade) {
    const struct {
        ColorGrade grade;
        // From Green to Red the three rates drop step by step, the training rate furthest. The
        // remaining grades, including the undefined 42, give 1.
        float fate, wave, training;
    } cases[] = {{ColorGrade::None, 1.f, 1.f, 1.f},      {ColorGrade::White, 1.f, 1.f, 1.f},
                 {ColorGrade::Green, 0.9f, 0.9f, 0.8f},  {ColorGrade::Blue, 0.8f, 0.7f, 0.5f},
                 {ColorGrade::Purple, 0.7f, 0.5f, 0.3f}, {ColorGrade::Red, 0.6f, 0.3f, 0.1f},
                 {ColorGrade::Cyan, 1.f, 1.f, 1.f},      {ColorGrade(42), 1.f, 1.f, 1.f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(FateRules::getFateRateByGrade(c.grade), c.fate) << int(c.grade);
        EXPECT_FLOAT_EQ(WaveBonusRules::getWaveBonusRateByGrade(c.grade), c.wave) << int(c.grade);
        EXPECT_FLOAT_EQ(WaveBonusRules::getSpellTrainingDropRateByGrade(c.grade), c.training) << int(c.grade);
    }
}

TEST_F(HelperGameRules, GemColoursByGrade) {
    const struct {
        Grade grade;
        // The fractions scale channel values of 0 to 255 down to 0 to 1. None has alpha 0, so it
        // is fully transparent.
        Engine::Color color;
    } cases[] = {{Grade::Common, {1, 1, 1, 1}},
                 {Grade::Rare, {0, 1, 0, 1}},
                 {Grade::Epic, {0.6f, 0.2f, 1, 1}},
                 {Grade::Legendary, {1, 235.f / 255.f, 4.f / 255.f, 1}},
                 {Grade::None, {0, 0, 0, 0}}};
    for (const auto& c : cases) EXPECT_EQ(GemRules::getColorInGrade(c.grade), c.color) << int(c.grade);
}

TEST_F(HelperGameRules, GemLevelDrawsAroundTheRoundAndNeverBelowOne) {
    // The level runs from round - 1 to round + 2, with anything lower raised to 1: round 0 spans
    // -1 to 2 and leaves 1 and 2, while round 5 gives 4 to 7.
    EXPECT_EQ(drawMany([] { return GemRules::getLevelGemItem(1); }), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(drawMany([] { return GemRules::getLevelGemItem(0); }), (std::set<int>{1, 2}));
    EXPECT_EQ(drawMany([] { return GemRules::getLevelGemItem(5); }), closedRange(4, 7));
}

TEST_F(HelperGameRules, BonusCardValuesComeFromTheFirstRegistryCard) {
    EXPECT_FLOAT_EQ(BonusCardRules::getFirstValueBuff(BonusCardId::Healing), 0.3f);
    // Revival is not in the registry, and that yields 0 rather than an error.
    EXPECT_FLOAT_EQ(BonusCardRules::getFirstValueBuff(BonusCardId::Revival), 0.f);
    EXPECT_EQ(BonusCardRules::getDescription(PersistenceAsset::instance().listBonusCardAsset[0]), "Heal 30%");
}

TEST_F(HelperGameRules, SpellNamesAndDescriptions) {
    EXPECT_EQ(SpellCatalog::getSpellClassName(SpellClass::Seafood), "Seafood");
    SpellAsset spell;
    spell.spellClass = SpellClass::None;
    EXPECT_EQ(SpellCatalog::getSpellClassName(spell), "");
    spell.spellClass = SpellClass::Meat;
    EXPECT_FALSE(SpellCatalog::getSpellClassName(spell).empty());

    SpellUpgradeAsset upgrade;
    upgrade.affectedGroup = SpellGroup::FireBall;
    upgrade.description = "Damage {0}, range {1}";
    upgrade.buffEffect.content = "Dmg {0}";
    upgrade.buffEffect.listValue = {{0.2f, true}, {3.f, false}};
    EXPECT_FALSE(SpellCatalog::isUpgradeAssetBelongToLevelUpgrade(upgrade));
    // The registry's only spell, Trap, was given no group, so nothing is listed for this one.
    EXPECT_EQ(SpellCatalog::buildStringListSpellInGroup(SpellGroup::FireBall), "");
    // Two texts come from one asset: the training text fills description and the level upgrade
    // text fills buffEffect.content, both with the values in buffEffect. The content has no {1},
    // so the second value does not show there.
    EXPECT_EQ(SpellCatalog::getSpellTrainingDescription(upgrade), "Damage 20%, range 3");
    EXPECT_EQ(SpellCatalog::getSpellLeveUpgradeDescription(upgrade), "Dmg 20%");
    // Setting a spell id is what turns the answer from false to true.
    upgrade.setSpellId(SpellId::Trap);
    EXPECT_TRUE(SpellCatalog::isUpgradeAssetBelongToLevelUpgrade(upgrade));

    SpellTrainingAsset training;
    training.buffEffect = upgrade.buffEffect;
    EXPECT_EQ(SpellTrainingText().getStringSpellTrainingEffect(training), "Dmg 20%");
}

TEST_F(HelperGameRules, AnimationOnceThenIdleLoopsTheIdleAfterTheFirst) {
    auto* skeleton = world.create("Skeleton")->addComponent<Engine::SkeletonAnimation>();
    skeleton->addAnimation("attack", 0.5f);
    skeleton->addAnimation("idle", 1.f);
    // At speed 2 the 0.5 s attack takes 0.25 s of world time. After 12 steps of 0.01 s it is still
    // playing; after 32 steps, at 0.32 s, the idle has taken over.
    SpineAnimator::playAnimationOnceThenIdle(*skeleton, {"attack", 2.f}, {"idle", 0.5f});

    ASSERT_NE(skeleton->current(0), nullptr);
    EXPECT_EQ(skeleton->current(0)->animationName, "attack");
    EXPECT_FALSE(skeleton->current(0)->loop);
    EXPECT_FLOAT_EQ(skeleton->current(0)->timeScale, 2.f);
    world.steps(12, 0.01f);
    EXPECT_EQ(skeleton->current(0)->animationName, "attack") << "0.12 s at speed 2 is within its 0.5 s";
    world.steps(20, 0.01f);
    EXPECT_EQ(skeleton->current(0)->animationName, "idle");
    EXPECT_TRUE(skeleton->current(0)->loop);
    EXPECT_FLOAT_EQ(skeleton->current(0)->timeScale, 0.5f);

    // A name the skeleton does not have raises instead of being skipped.
    EXPECT_THROW(SpineAnimator::playAnimationOnceThenIdle(*skeleton, {"jump", 1.f}, {"idle", 1.f}),
                 std::invalid_argument);
}
