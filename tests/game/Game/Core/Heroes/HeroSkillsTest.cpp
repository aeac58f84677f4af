/*
 * Plays hero skills in a small staged fight and checks damage, healing, effects and how long those
 * effects last. Most heroes share one parameterised test: it builds the same line-up, fires the
 * skill event, runs one second and hands the fight to the hero's own check. Expected amounts are
 * computed from the hero's asset and current attack, so they follow the data. Hero 7 has a test of
 * its own because it acts when the skill starts and not at the event, and the edge cases cover
 * absent foes, deaths during a delay and too few allies.
 */
#include <gtest/gtest.h>

#include "Game/Accessories/EffectBehaviourPassive.h"
#include "Game/Core/CharacterProjectileModel.h"
#include "Game/Core/CharacterSpineModel.h"
#include "Game/Core/Heroes/HeroSkills.h"
#include "Helper/HeroRoster.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "tests/game/Game/Core/SmallFight.h"

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

using namespace Keldo;
using Engine::Vec3;

namespace {

// The fixed fight of every case: the skill's hero at x = -2 between two plain allies (17 at -3,
// 20 at -1), every hero at half HP, and two sturdy enemies side by side at x = 1 and 1.3.
struct Fight {
    Testing::SmallFight& f;
    HeroBattleToon* hero;
    HeroBattleToon* back;  // ally at -3
    HeroBattleToon* front; // ally at -1
    Enemy* left;
    Enemy* right;

    // Value i of the hero's first skill. What an index means differs from hero to hero: value 1 is
    // a shield time for hero 1 and a share of the damage for hero 6.
    float v(int i) const { return HeroRoster::getValueHeroSkill(*hero->heroAsset(), 0, i); }
    float atk() const { return hero->attackPower(); }
    static float lost(const Enemy* e) { return e->maxHp() - e->hp(); }
    static float hp(const HeroBattleToon* h) { return h->rHero()->hp(); }
    // The HP a hero holds after the test has taken away half, rounded down: with a maximum of 101
    // it loses 50 and keeps 51. It must match the updateHp call in the parameterised test, since
    // healed() measures from here.
    static float half(const HeroBattleToon* h) { return h->rHero()->maxHp() - std::floor(h->rHero()->maxHp() / 2); }
    static float healed(const HeroBattleToon* h) { return hp(h) - half(h); }
    // A heal cannot go past full HP, so the expected amount is cut to what the hero was missing.
    static float healedBy(const HeroBattleToon* h, float amount) {
        return std::min(amount, h->rHero()->maxHp() - half(h));
    }
    // Damage lands as a whole number with the fraction dropped: 37.9 takes 37 HP.
    static float hit(float damage) { return float(int64_t(damage)); }
    static bool has(const Character* c, StatusEffectType kind) {
        EffectBehaviourPassive* fx = c->effectBehaviourPassive();
        // A character may have no effect component, which counts as not having the effect.
        return fx && fx->isEffectActivating(kind);
    }
    // Checked 1 s after the skill: active now and until about `endsAt` s after it, then gone.
    void lasts(const Character* c, StatusEffectType kind, float endsAt) {
        EXPECT_TRUE(has(c, kind)) << "effect " << int(kind) << " on " << c->gameObject()->name();
        // For an effect of 2 s this runs from 1 s to 1.8 s, and the next run goes on to 2.2 s. It
        // moves the whole fight forward, so checks on the state at 1 s have to come before a call
        // to lasts(). endsAt must be above 1.2 for the step to be positive.
        f.run(endsAt - 1.f - 0.2f);
        EXPECT_TRUE(has(c, kind)) << "still on shortly before " << endsAt << " s";
        f.run(0.4f);
        EXPECT_FALSE(has(c, kind)) << "gone after " << endsAt << " s";
    }
};

// What the battle loop does around the skill event: the skill's index advances when the skill
// animation starts, then its event fires.
void skillEvent(HeroBattleToon* hero) {
    hero->onSkillUsed();
    hero->onTriggerSpineEventSkill();
}

struct Case {
    int heroId;
    const char* skill;
    std::function<void(Fight&)> expect; // 1 game second after the skill event
};

// GoogleTest finds this through the namespace of Case, so the two must stay together; without it a
// parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.skill; }

// The numbers in the texts only describe a skill; the checks read theirs from the asset through
// v(). Heroes are told apart by heroId, which also names the test.
const Case kCases[] = {
    {1, "Kingmane: area on the foes, heals a quarter of his HP and shields himself 2 s",
     [](Fight& t) {
         EXPECT_EQ(Fight::lost(t.left), Fight::hit(t.v(0) * t.atk()));
         EXPECT_EQ(Fight::lost(t.right), Fight::hit(t.v(0) * t.atk()));
         // The same value 0 serves twice here: as the damage factor on attack and as the share of
         // his maximum HP that is healed.
         EXPECT_NEAR(Fight::healed(t.hero), Fight::healedBy(t.hero, t.v(0) * t.hero->rHero()->maxHp()), 0.01f);
         t.lasts(t.hero, StatusEffectType::Shield, t.v(1));
     }},
    {2, "Shiori: area on the foes, then the leftmost one is struck again and stunned 1.5 s",
     [](Fight& t) {
         // Two separate hits, each rounded down by itself, hence twice hit() and not hit() of
         // twice the damage: 37.9 gives 74, not 75.
         EXPECT_EQ(Fight::lost(t.left), 2 * Fight::hit(t.v(0) * t.atk()));
         EXPECT_EQ(Fight::lost(t.right), Fight::hit(t.v(0) * t.atk()));
         EXPECT_FALSE(Fight::has(t.right, StatusEffectType::Stun));
         t.lasts(t.left, StatusEffectType::Stun, t.v(1));
     }},
    {3, "Robin: a bullet at 20 u/s bursts on the first foe, hurting both",
     [](Fight& t) {
         EXPECT_EQ(Fight::lost(t.left), Fight::hit(t.v(0) * t.atk()));
         EXPECT_EQ(Fight::lost(t.right), Fight::hit(t.v(0) * t.atk()));
     }},
    {4, "Lucia: a burst at hand, 0.3 s later one on the foes freezing them 2 s",
     [](Fight& t) {
         EXPECT_EQ(Fight::lost(t.left), Fight::hit(t.v(0) * t.atk()));
         EXPECT_EQ(Fight::lost(t.right), Fight::hit(t.v(0) * t.atk()));
         // Checked before lasts() below, which runs the fight on until the freeze is over.
         EXPECT_TRUE(Fight::has(t.right, StatusEffectType::Frozen));
         t.lasts(t.left, StatusEffectType::Frozen, 0.3f + 0.2f + t.v(1)); // after the delay and the burst's own
     }},
    {5, "Helevan: one random hero healed by 1.5 x attack and shielded 2 s",
     [](Fight& t) {
         // The hero is picked at random, so the check looks at all three and asks that exactly one
         // gained HP, whichever it is.
         int healedCount = 0;
         for (HeroBattleToon* h : {t.hero, t.back, t.front})
             if (Fight::healed(h) > 0.f) {
                 ++healedCount;
                 EXPECT_NEAR(Fight::healed(h), Fight::healedBy(h, t.v(0) * t.atk()), 0.01f);
                 t.lasts(h, StatusEffectType::Shield, t.v(1));
             }
         EXPECT_EQ(healedCount, 1);
         EXPECT_EQ(Fight::lost(t.left) + Fight::lost(t.right), 0.f) << "its burst is on itself";
     }},
    {6, "Jorvik: a bullet bursting on one foe; he heals 0.3 of the damage",
     [](Fight& t) {
         const float dealt = Fight::hit(t.v(0) * t.atk());
         // Either foe may be the one hit. The sum equals a single hit, which rules out both a
         // second foe and a second strike.
         EXPECT_EQ(Fight::lost(t.left) + Fight::lost(t.right), dealt) << "one foe, once";
         EXPECT_NEAR(Fight::healed(t.hero), t.v(1) * dealt, 0.01f);
     }},
    {8, "Freka: a bullet bursting on the foes",
     [](Fight& t) {
         EXPECT_EQ(Fight::lost(t.left), Fight::hit(t.v(0) * t.atk()));
         EXPECT_EQ(Fight::lost(t.right), Fight::hit(t.v(0) * t.atk()));
     }},
    {9, "Zappy: a bolt bursting on the foes, paralysing them 2 s; allies cleansed and healed half the damage",
     [](Fight& t) {
         const float dealt = Fight::hit(t.v(0) * t.atk());
         EXPECT_EQ(Fight::lost(t.left), dealt);
         EXPECT_EQ(Fight::lost(t.right), dealt);
         EXPECT_FALSE(Fight::has(t.back, StatusEffectType::Poison)) << "the poisoned ally is cleansed";
         // Both foes are struck and each hit heals the allies by value 2 of its damage, hence the
         // factor 2. The caster is not among the healed.
         for (HeroBattleToon* ally : {t.back, t.front})
             EXPECT_NEAR(Fight::healed(ally), 2 * t.v(2) * dealt, 0.01f) << "half of each hit";
         EXPECT_EQ(Fight::healed(t.hero), 0.f);
         t.lasts(t.left, StatusEffectType::Paralyze, 0.25f + t.v(1)); // from the bolt's arrival
     }},
    {10, "Meowpid: a burst at hand, 0.45 s later one on the foes stunning them 2 s",
     [](Fight& t) {
         EXPECT_EQ(Fight::lost(t.left), Fight::hit(t.v(0) * t.atk()));
         EXPECT_EQ(Fight::lost(t.right), Fight::hit(t.v(0) * t.atk()));
         // The stun starts when the second burst takes hold and not at the skill event, so the
         // delay and the burst's own time are added to its length.
         t.lasts(t.right, StatusEffectType::Stun, 0.45f + 0.2f + t.v(1));
     }},
    {11, "Faye: heals a fifth of her HP and shields herself and two others 2.5 s",
     [](Fight& t) {
         EXPECT_NEAR(Fight::healed(t.hero), Fight::healedBy(t.hero, t.v(0) * t.hero->rHero()->maxHp()), 0.01f);
         // The allies' shields are looked at now, because lasts() runs past the end of all three.
         EXPECT_TRUE(Fight::has(t.back, StatusEffectType::Shield));
         EXPECT_TRUE(Fight::has(t.front, StatusEffectType::Shield));
         t.lasts(t.hero, StatusEffectType::Shield, t.v(1));
     }},
    {12, "Valen: his burst comes up on himself; heals 0.3 of his HP",
     [](Fight& t) {
         EXPECT_EQ(Fight::lost(t.left) + Fight::lost(t.right), 0.f) << "the foes stand out of his burst";
         EXPECT_NEAR(Fight::healed(t.hero), Fight::healedBy(t.hero, t.v(0) * t.hero->rHero()->maxHp()), 0.01f);
     }},
    {13, "Amira: the two front heroes healed by 1.2 x attack and shielded 2 s",
     [](Fight& t) {
         // The two foremost heroes stand at -1 and -2, so the caster himself is one of them and
         // the ally at -3 is left out.
         for (HeroBattleToon* h : {t.front, t.hero})
             EXPECT_NEAR(Fight::healed(h), Fight::healedBy(h, t.v(0) * t.atk()), 0.01f) << h->gameObject()->name();
         EXPECT_EQ(Fight::healed(t.back), 0.f) << "the back line is left out";
         EXPECT_TRUE(Fight::has(t.back, StatusEffectType::Poison)) << "not cleansed either";
         EXPECT_FALSE(Fight::has(t.front, StatusEffectType::Poison)) << "the front is cleansed";
         t.lasts(t.front, StatusEffectType::Shield, t.v(2));
     }},
    {14, "Grillbear: both others healed by attack and their attack up 30 % for 5 s",
     [](Fight& t) {
         for (HeroBattleToon* h : {t.back, t.front}) {
             EXPECT_NEAR(Fight::healed(h), Fight::healedBy(h, t.v(0) * t.atk()), 0.01f);
             // attackPower() includes active effects while atkDmg() of the battle stat does not,
             // so their ratio shows the buff.
             EXPECT_NEAR(h->attackPower(), (1.f + t.v(2)) * h->rHero()->battleStat()->atkDmg(), 0.01f);
         }
         EXPECT_EQ(Fight::healed(t.hero), 0.f) << "two others exist: not himself";
         t.lasts(t.front, StatusEffectType::AtkBuff, t.v(3));
         // Relies on lasts() having just run past the end of the buff: attack is back at its plain
         // value.
         EXPECT_NEAR(t.front->attackPower(), t.front->rHero()->battleStat()->atkDmg(), 0.01f);
     }},
};

class GameCoreHeroSkills : public ::testing::TestWithParam<Case> {};

TEST_P(GameCoreHeroSkills, AtTheSkillEvent) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.skill);
    Testing::SmallFight f;
    // The ally at -3 is created here, before the hero and the front ally, so the heroes join the
    // fight from back to front. The other pointers are filled in below.
    Fight t{f, nullptr, f.hero(17, {-3, 0.3f, 0}), nullptr, nullptr, nullptr};
    t.hero = f.hero(c.heroId, {-2, 0, 0});
    t.front = f.hero(20, {-1, -0.3f, 0});
    t.left = f.enemy(16, {1, 0, 0});
    t.right = f.enemy(16, {1.3f, 0, 0});
    // updateHp takes a change, not a new value. Half is removed so that heals have room to show.
    for (HeroBattleToon* h : {t.hero, t.back, t.front}) h->rHero()->updateHp(-std::floor(h->rHero()->maxHp() / 2));
    // Both allies are poisoned so that the cases of heroes 9 and 13 can see who is cleansed and
    // who is not.
    t.back->applyEffectPassive(StatusEffectType::Poison, EffectStat(StackType::NoStackLonger, 1, 30, 0));
    t.front->applyEffectPassive(StatusEffectType::Poison, EffectStat(StackType::NoStackLonger, 1, 30, 0));
    f.run(0.1f);
    skillEvent(t.hero);
    // The checks count their times from the skill event and take this second as already gone.
    f.run(1.f);
    c.expect(t);
}

// GoogleTest needs unique test names made of letters, digits or underscores, so a hero id may
// appear only once in kCases.
INSTANTIATE_TEST_SUITE_P(Fourteen, GameCoreHeroSkills, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return "Hero" + std::to_string(p.param.heroId); });

// Chocota acts when the skill starts: it dashes forward through the foes with its burst, which
// knocks them back, and stands 5 units behind its start once the skill animation is over.
TEST(GameCoreHeroSkillsChocota, DashesWithItsBurstAndEndsFiveUnitsBack) {
    Testing::SmallFight f;
    HeroBattleToon* hero = f.hero(7, {2, 0, 0});
    Enemy* a = f.enemy(16, {5, 0, 0});
    Enemy* b = f.enemy(16, {5.3f, 0, 0});
    const float v0 = HeroRoster::getValueHeroSkill(*hero->heroAsset(), 0, 0);
    const float v1 = HeroRoster::getValueHeroSkill(*hero->heroAsset(), 0, 1);
    f.run(0.1f);
    // Uses the real skill start, not skillEvent(), because the dash begins there.
    hero->useSkill({});
    f.run(0.25f);
    // 0.25 s at 20 units a second is up to 5 units from x = 2, which takes the hero past the first
    // foe at x = 5.
    EXPECT_GT(hero->transform()->position().x, 5.f) << "dashing forward at 20 units a second";
    // Exactly one hit each, although the burst travels along with the hero.
    EXPECT_EQ(Fight::lost(a), Fight::hit(v0 * hero->attackPower()));
    EXPECT_EQ(Fight::lost(b), Fight::hit(v0 * hero->attackPower()));
    EXPECT_EQ(a->spineAnimation->currentAnimation(), "knockback");
    EXPECT_TRUE(Fight::has(hero, StatusEffectType::Shield));
    f.run(1.f);
    // The end point is measured from where the skill began, not from where the dash got to: 2 - 5
    // = -3.
    EXPECT_NEAR(hero->transform()->position().x, -3.f, 1e-4f);
    EXPECT_EQ(hero->spineAnimation->currentAnimation(), "idle");
    // 1.25 s have passed since the skill started, so this runs on to 0.1 s after the shield's time
    // v1.
    f.run(v1 - 1.35f + 0.2f);
    EXPECT_FALSE(Fight::has(hero, StatusEffectType::Shield));
}

TEST(GameCoreHeroSkillsEdges, NoEnemyLeft) {
    Testing::SmallFight f;
    HeroBattleToon* king = f.hero(1, {-2, 0, 0});
    HeroBattleToon* valen = f.hero(12, {-1, 0, 0});
    HeroBattleToon* shiori = f.hero(2, {-3, 0, 0});
    HeroBattleToon* lucia = f.hero(4, {-4, 0, 0});
    // Only these two are hurt, because their heals must work without a target; the other two just
    // have to leave the pools untouched.
    for (HeroBattleToon* h : {king, valen}) h->rHero()->updateHp(-100);
    for (HeroBattleToon* h : {king, valen, shiori, lucia}) skillEvent(h);
    f.run(0.5f);
    // The pooler creates pools on demand, so a count of zero shows that no projectile was even
    // asked for.
    EXPECT_EQ(f.pooler->poolCount(), 0u) << "no burst, no bullet";
    EXPECT_GT(king->rHero()->hp(), king->rHero()->maxHp() - 100) << "Kingmane still heals";
    EXPECT_TRUE(Fight::has(king, StatusEffectType::Shield)) << "and shields";
    EXPECT_GT(valen->rHero()->hp(), valen->rHero()->maxHp() - 100) << "Valen still heals";
}

TEST(GameCoreHeroSkillsEdges, LuciasSecondBurstNeedsAFoeAndHerAliveAfterTheDelay) {
    struct Run {
        const char* what;
        bool foeDies, heroDies;
    };
    // One run per reason to cancel, each in a new fight so that a death does not carry over.
    for (const Run r : {Run{"the foe falls", true, false}, Run{"she falls", false, true}}) {
        SCOPED_TRACE(r.what);
        Testing::SmallFight f;
        HeroBattleToon* lucia = f.hero(4, {-2, 0, 0});
        Enemy* foe = f.enemy(16, {1, 0, 0});
        f.run(0.1f);
        skillEvent(lucia);
        // The death falls 0.1 s after the event, inside the 0.3 s delay; the run after it ends at
        // 0.6 s, when the second burst would have come.
        f.run(0.1f);
        if (r.foeDies) foe->takeDamage(lucia, DamageCalc::make(1e9, ElementType::None));
        if (r.heroDies) lucia->takeDamage(foe, DamageCalc::make(1e9, ElementType::None));
        f.run(0.5f);
        // Asking for the pool can itself create it, so its existence proves nothing; the test
        // counts the objects still waiting in it.
        ObjectPooler* second =
            f.pooler->getOrCreatePooler(ProjectilePooler::buildPathKeys(ProjectileKind::Explosion, 1, lucia));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->pooledObjects.size(), 5u) << "the burst of id 1 is never pulled";
    }
}

TEST(GameCoreHeroSkillsEdges, GrillbearFallsBackOnHimselfAndFayeShieldsHerselfAlone) {
    Testing::SmallFight f;
    HeroBattleToon* faye = f.hero(11, {-3, 0, 0});
    f.enemy(16, {3, 0, 0});
    f.run(0.1f);
    skillEvent(faye);
    // No time is run between the event and this check: the shield is there at once.
    EXPECT_TRUE(Fight::has(faye, StatusEffectType::Shield)) << "alone: only Faye";

    HeroBattleToon* grill = f.hero(14, {-2, 0, 0});
    grill->rHero()->updateHp(-100);
    faye->rHero()->updateHp(-100);
    // A copy, so that changing the value leaves the shared asset of hero 14 as it is. The first
    // Grillbear keeps the original.
    HeroAsset three = *grill->heroAsset(); // value 1 = 3 with one other hero in the fight
    three.listSkill[0].valueFormation.listValue[1].value = 3;
    HeroBattleToon* grill3 = f.hero(14, {-1, 0, 0}, &three);
    grill3->rHero()->updateHp(-100);
    // Heroes are listed in the order they joined: Faye at 0, the first Grillbear at 1, the second
    // at 2. After the erase Faye is the only other hero, so a count of 3 reaches past her to the
    // caster. The erased one still exists and can be checked for having received nothing.
    f.battle->listHero.erase(f.battle->listHero.begin() + 1); // the first Grillbear leaves the fight
    skillEvent(grill3);
    EXPECT_TRUE(Fight::has(faye, StatusEffectType::AtkBuff)) << "the other hero first";
    EXPECT_TRUE(Fight::has(grill3, StatusEffectType::AtkBuff)) << "then himself";
    EXPECT_FALSE(Fight::has(grill, StatusEffectType::AtkBuff));
}

} // namespace
