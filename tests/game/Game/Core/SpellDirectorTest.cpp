/*
 * Runs spells on a test run clock and checks when they charge, fire, wait and stop. The test spell
 * feeds its own charge time, shot count and interval into the base stats, and records each shot
 * before handing it on to the base. A spell fires while an enemy is in its range list, but it
 * needs a tracked enemy as well to spawn a projectile. Time moves by whole frames, so timing
 * checks allow a few frames of slack.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Game/Core/SpellDirector.h"
#include "engine/testing/TestWorld.h"
#include "tests/game/Game/Core/TestRunClock.h"

using namespace Keldo;
using Engine::Vec3;

namespace {

constexpr float kDt = 1.f / 60.f;

// A spell with a charge time, shots per volley and an interval, that records its shots.
class TestSpell : public SpellDirector {
public:
    float chargeSeconds = 1;
    int shots = 1;
    float interval = 0;
    float attackRangeBuff = 0;
    std::vector<float> shotTimes;
    int spawned = 0;

    // The base call comes first because it rebuilds the stats, and the base values are added on
    // top. Attack speed is the inverse of the charge time, so 0.5 s becomes 2 per second, and
    // chargeSeconds must not be zero.
    void setLevel(int level) override {
        SpellDirector::setLevel(level);
        statAttackSpeed.updateBaseValue(1.f / chargeSeconds);
        projectileInterval.updateBaseValue(interval);
        statAttackRange.updateBaseValue(2);
    }
    float getBaseProjectileCount() const override { return float(shots); }
    float getAttackRangeBuff() const override { return attackRangeBuff; }
    float getBaseCritRate() const override { return 0.25f; }
    float getBaseCritDamage() const override { return 1.555f; }
    // The time is noted before the base acts, so a shot counts even when the base finds no target
    // and spawns nothing.
    void shootProjectile(int index) override {
        shotTimes.push_back(float(RunClock::current()->now()));
        SpellDirector::shootProjectile(index);
    }
    ProjectileModel* spawnProjectile(int index) override {
        ++spawned;
        return SpellDirector::spawnProjectile(index);
    }
};

// Every hook as the base answers it.
class BareSpell : public SpellDirector {};

class SpellDirectorTest : public ::testing::Test {
protected:
    SpellDirectorTest() {
        clock = world.create("Run")->addComponent<Testing::TestRunClock>();
        enemy = world.create("Enemy")->addComponent<Enemy>();
        enemy->transform()->setPosition({3, 4, 0});
        enemy->setIsAlive(true); // a fighter is alive once it is set up for a fight
    }
    // The values are set before setData so that they are in place when setLevel turns them into
    // stats.
    TestSpell* spell(float chargeSeconds, int shots, float interval) {
        auto* s = world.create("Spell")->addComponent<TestSpell>();
        s->chargeSeconds = chargeSeconds;
        s->shots = shots;
        s->interval = interval;
        s->setData(nullptr);
        return s;
    }
    void enter(TestSpell* s) {
        s->listEnemyInAttackRange = {enemy};
        s->trackEnemy(enemy);
    }
    // Adding 0.5 rounds to the nearest frame, so a quotient just below a whole number does not
    // lose one: 1.2 s gives 72 frames.
    void live(float seconds) { world.steps(int(seconds / kDt + 0.5f), kDt); }

    Engine::Testing::TestWorld world;
    Testing::TestRunClock* clock = nullptr;
    Enemy* enemy = nullptr;
};

} // namespace

TEST_F(SpellDirectorTest, ChargesPileUpToFiveAndAreFiredAsVolleysApart) {
    TestSpell* s = spell(1, 1, 0);
    // Ten seconds at one charge a second would give ten, but the stack stops at 5.
    live(10);
    EXPECT_EQ(s->attackCountStack(), 5);
    EXPECT_TRUE(s->shotTimes.empty());
    EXPECT_FALSE(s->isAttacking());

    enter(s);
    live(1.2f);
    // Four gaps of 0.2 s plus at most three frames each take up to 1.0 s, so five shots fit in 1.2
    // s. A charge finished meanwhile may add another, hence at least five, with only the gaps
    // between the first five measured.
    ASSERT_GE(s->shotTimes.size(), 5u);
    for (size_t i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The gap, then the shot's own wait: up to three frames more.
        EXPECT_GT(s->shotTimes[i] - s->shotTimes[i - 1], 0.2f);
        EXPECT_LT(s->shotTimes[i] - s->shotTimes[i - 1], 0.2f + 3 * kDt);
    }
    EXPECT_EQ(s->spawned, int(s->shotTimes.size()));
    EXPECT_EQ(s->attackCount(), 1) << "one attack fired the saved charges";
    EXPECT_EQ(s->attackCountEnemy(), 1 + int(s->shotTimes.size())) << "tracked once, then once a shot";
}

TEST_F(SpellDirectorTest, AVolleyWaitsForAnEnemyBackInRangeWithoutLosingItsPlace) {
    // A new spell already holds one charge, which is why it fires within 0.1 s despite a charge
    // time of 100 s. That long charge also rules out a second volley, so all three shots belong to
    // the first.
    TestSpell* s = spell(100, 3, 0.5f);
    enter(s);
    live(0.1f);
    ASSERT_EQ(s->shotTimes.size(), 1u);
    // The interval of 0.5 s runs out during these two seconds, so the second shot is due at once
    // when the enemy returns. The third then keeps the normal distance from the second.
    s->listEnemyInAttackRange.clear();
    live(2);
    EXPECT_EQ(s->shotTimes.size(), 1u);
    EXPECT_TRUE(s->isAttacking());

    s->listEnemyInAttackRange = {enemy};
    const float back = float(clock->now());
    live(0.1f);
    ASSERT_EQ(s->shotTimes.size(), 2u);
    EXPECT_NEAR(s->shotTimes[1], back, 2 * kDt) << "the second shot fires as soon as an enemy is back";
    live(0.6f);
    ASSERT_EQ(s->shotTimes.size(), 3u);
    EXPECT_NEAR(s->shotTimes[2] - s->shotTimes[1], 0.5f, 2 * kDt);
    live(0.5f);
    EXPECT_FALSE(s->isAttacking());
    EXPECT_EQ(s->attackCountStack(), 0);
}

TEST_F(SpellDirectorTest, WithoutACurrentEnemyNothingIsPulledYetTheShotsCount) {
    auto* pool = world.create("Pool")->addComponent<ObjectPooler>();
    auto* shotTemplate = world.create("ShotTemplate");
    shotTemplate->addComponent<ProjectileHero>();
    shotTemplate->setActive(false);
    pool->setPrefab(shotTemplate);
    // The pool's size before any shot, to compare with after the volley. An unchanged count shows
    // that no projectile was taken out.
    const size_t waiting = pool->pooledObjects.size();

    TestSpell* s = spell(100, 2, 0);
    s->projectileModelPooler = pool;
    s->listEnemyInAttackRange = {enemy}; // in range, but no enemy tracked: the target is the origin
    live(0.5f);
    EXPECT_EQ(s->shotTimes.size(), 2u);
    EXPECT_EQ(s->spawned, 0);
    EXPECT_EQ(pool->pooledObjects.size(), waiting);

    s->trackEnemy(enemy);
    s->attack();
    EXPECT_EQ(s->currentEnemy(), enemy);
    EXPECT_EQ(s->getTargetPosition(0), (Vec3{3, 4, 0}));
}

TEST_F(SpellDirectorTest, SwitchedOffMidVolleyItFiresAgainWhenSwitchedOn) {
    TestSpell* s = spell(0.5f, 3, 0.5f);
    enter(s);
    live(0.1f);
    ASSERT_EQ(s->shotTimes.size(), 1u);
    // Switching off ends the volley at once instead of holding it, so its two remaining shots are
    // dropped.
    s->setEnabled(false);
    EXPECT_FALSE(s->isAttacking());
    live(1);
    EXPECT_EQ(s->shotTimes.size(), 1u);
    s->setEnabled(true);
    // With 0.5 s between shots, one second has room for two more shots of a new volley, which
    // brings the total to at least 3.
    live(1);
    EXPECT_GE(s->shotTimes.size(), 3u) << "a new volley started";
}

TEST_F(SpellDirectorTest, TheBaseChargesOnceAndNeverFiresAndPausingHoldsItAll) {
    auto* base = world.create("Base")->addComponent<BareSpell>();
    base->setData(nullptr);
    // The base has no attack speed of its own, so its charge time is the largest float. Three
    // seconds add nothing to the one charge it starts with.
    live(3);
    EXPECT_EQ(base->attackCountStack(), 1);
    EXPECT_EQ(base->chargeTime(), std::numeric_limits<float>::max());
    EXPECT_FALSE(base->isAttacking());
    EXPECT_NEAR(base->cookingPercent(), 1.f, 1e-3f);

    TestSpell* s = spell(1, 1, 0);
    live(0.5f);
    clock->pause();
    enter(s);
    live(3);
    EXPECT_TRUE(s->shotTimes.empty());
    clock->resume();
    // The spell charged for 0.5 s before the pause and 0.2 s after it, less than the full second,
    // so just the starting charge is fired. Counting the paused 3 s would have added more charges.
    live(0.2f);
    EXPECT_EQ(s->shotTimes.size(), 1u);
}

TEST_F(SpellDirectorTest, StatsAreRebuiltFromTheHooks) {
    TestSpell* s = spell(0.5f, 2, 0.25f);
    auto* rangeObject = world.create("Range");
    s->attackRangeScale = rangeObject->transform();
    s->attackRangeBuff = 0.5f;
    s->upgradeLevel();
    EXPECT_EQ(s->spellLevel(), 2);
    EXPECT_FLOAT_EQ(s->chargeTime(), 0.5f);
    // The rate 0.25 is shown as 25, and the damage 1.555 becomes 155.5 and is cut to 155, not
    // rounded up.
    EXPECT_FLOAT_EQ(s->criteRateDisPlay(), 25);
    EXPECT_EQ(s->criteDamageDisPlay(), 155);
    EXPECT_EQ(s->attackRange(), 0) << "the range is read before a concrete spell adds its base";
    // A second rebuild at the same level scales the range object to 0 again, so the base range of
    // 2 added after the previous rebuild is not carried over. Without an upgrade asset the upgrade
    // value is 0 too.
    s->setLevel(2);
    EXPECT_EQ(rangeObject->transform()->localScale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(s->getUpgradeValue(0), 0);

    SpellUpgradeAsset upgrade;
    upgrade.buffEffect.listValue = {ValueFormation(0.3f, true)};
    s->currentUpgradeAsset = &upgrade;
    EXPECT_FLOAT_EQ(s->getUpgradeValue(0), 0.3f);
    EXPECT_EQ(s->getUpgradeValue(1), 0) << "past the list's end";
}
