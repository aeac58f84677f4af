/*
 * Checks projectiles from the moment the pooler hands them out until they hit, expire or return to
 * their pool. Each test builds a SmallFight, pulls a bullet for an owner from a start point
 * towards a target point, runs game time and compares positions, lost hp and the active flag.
 * Special projectiles are registered in FixtureTemplates under a hero id and a projectile id, and
 * that must happen before the bullet with this id is pulled. The last test lets a hero's own
 * battle loop fire instead.
 */
#include <gtest/gtest.h>

#include "Game/Core/CharacterProjectileModel.h"
#include "Game/Core/CurveBullet.h"
#include "Game/Core/FighterTags.h"
#include "Game/Core/FlyStraightProjectile.h"
#include "Game/Core/Heroes/SkillExplosion.h"
#include "Game/Core/IngameResourceHolder.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/game/Game/Core/SmallFight.h"

#include <algorithm>
#include <string>

using namespace Keldo;
using Engine::GameObject;
using Engine::Vec3;

namespace {

// Hero 5 shoots plain straight bolts: Projectile/hero/5/0.
constexpr int kShooter = 5;
constexpr int kAlly = 17;
constexpr int kFoe = 16;

class GameCoreProjectile : public ::testing::Test {
protected:
    Testing::SmallFight fight;
    float hpLost(const Enemy* e) const { return e->maxHp() - e->hp(); }
};

TEST_F(GameCoreProjectile, ABasicBulletLivesFourGameSecondsAtTenUnitsAndHoldsWhilePaused) {
    HeroBattleToon* hero = fight.hero(kShooter, {0, 0, 0});
    const Vec3 centre = hero->getCenterPoint();
    // The target 100 units away only gives the direction: at speed 10 the bullet covers about 40
    // units in its 4 s, so it expires in flight.
    CharacterProjectileModel* bullet = fight.pooler->pullBulletBasic(hero, centre, centre + Vec3{100, 0, 0});
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->gameObject()->layer(), FighterTags::heroLayer()) << "a hero's bullet is on the hero layer";
    EXPECT_FLOAT_EQ(bullet->lifeTime, 4.f);
    EXPECT_FLOAT_EQ(bullet->speed, 10.f);

    fight.run(1.f);
    EXPECT_NEAR(bullet->transform()->position().x - centre.x, 10.f, 0.2f);
    EXPECT_NEAR(bullet->lifeTime, 3.f, 0.02f);

    fight.clock->pause();
    const float heldX = bullet->transform()->position().x;
    fight.run(2.f);
    EXPECT_FLOAT_EQ(bullet->transform()->position().x, heldX) << "paused: it neither moves";
    EXPECT_NEAR(bullet->lifeTime, 3.f, 0.02f) << "nor ages";
    fight.clock->resume();

    // Only unpaused time counts: 1 + 2.9 = 3.9 s leaves the bullet alive, and 0.15 s more takes it
    // past 4 s.
    fight.run(2.9f);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    fight.run(0.15f);
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "expired 4 game seconds after it was handed out";
    EXPECT_TRUE(bullet->isExpired());

    ObjectPooler* pool = fight.pooler->getOrCreatePooler(bullet->pathtKeys());
    // Compares addresses, so it tells whether this very object is in the free list. Expiry
    // switches the object off at once but does not free it yet, and the checks at about 4.5 s and
    // 4.6 s of its life bracket the return.
    auto isFree = [&] {
        return std::any_of(pool->pooledObjects.begin(), pool->pooledObjects.end(),
                           [&](const auto& o) { return o.get() == bullet->gameObject(); });
    };
    fight.run(0.45f);
    EXPECT_FALSE(isFree()) << "back in its pool only 0.5 s after it expired";
    fight.run(0.1f);
    EXPECT_TRUE(isFree());
}

TEST_F(GameCoreProjectile, ABulletHurtsTheFirstEnemyItTouchesAndPassesItsOwnSide) {
    HeroBattleToon* hero = fight.hero(kShooter, {-4, 0, 0});
    HeroBattleToon* ally = fight.hero(kAlly, {-2, 0, 0});
    Enemy* first = fight.enemy(kFoe, {2, 0, 0});
    // Both enemies stand on the same spot, so the bullet reaches them in the same step. Which of
    // them is hurt is left open; the checks use the sum of the losses and require that one of them
    // lost nothing.
    Enemy* second = fight.enemy(kFoe, {2, 0, 0});
    const float allyHp = ally->rHero()->hp();
    const Vec3 centre = hero->getCenterPoint();
    CharacterProjectileModel* bullet = fight.pooler->pullBulletBasic(hero, centre, first->getCenterPoint());
    ASSERT_NE(bullet, nullptr);
    const bool crit = bullet->isCritHit;
    fight.run(1.f);

    EXPECT_FLOAT_EQ(ally->rHero()->hp(), allyHp) << "a hero's bullet flies through heroes";
    const float lost = hpLost(first) + hpLost(second);
    // Damage arrives as a whole number, so the attack power is cut to an integer before comparing:
    // 12.7 would cost 12 hp. The crit flag does not change the expected value and is used only in
    // the failure message.
    EXPECT_FLOAT_EQ(lost, float(int64_t(hero->attackPower()))) << "one hit with the owner's attack, crit " << crit;
    EXPECT_TRUE(hpLost(first) == 0.f || hpLost(second) == 0.f) << "two enemies in one step: only the first is hurt";
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "spent by its first contact";
}

TEST_F(GameCoreProjectile, AnEnemyBulletPassesEnemiesAndHurtsTheHero) {
    HeroBattleToon* hero = fight.hero(kAlly, {-3, 0, 0});
    Enemy* shooter = fight.enemy(4, {3, 0, 0});
    // Stands on the straight line between shooter and hero, so the bullet has to pass through it
    // to reach its target, 6 units or about 0.6 s away.
    Enemy* between = fight.enemy(kFoe, {0, 0, 0});
    const float heroHp = hero->rHero()->hp();
    CharacterProjectileModel* bullet =
        fight.pooler->pullBulletBasic(shooter, shooter->getCenterPoint(), hero->getCenterPoint());
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->gameObject()->layer(), FighterTags::enemyLayer());
    fight.run(1.f);
    EXPECT_EQ(hpLost(between), 0.f);
    EXPECT_FLOAT_EQ(heroHp - hero->rHero()->hp(), float(int64_t(shooter->attackPower())));
}

TEST_F(GameCoreProjectile, PenetrationLetsABulletThroughUpToItsLimit) {
    Testing::FixtureTemplates templates;
    // A limit of 2 means two enemies hurt in total, not two passed and a third hurt.
    templates.add<CharacterProjectileModel>(kShooter, 9, [](CharacterProjectileModel& p, auto&) { p.penetrationLimit = 2; });
    HeroBattleToon* hero = fight.hero(kShooter, {-4, 0, 0});
    std::vector<Enemy*> line{fight.enemy(kFoe, {-1, 0, 0}), fight.enemy(kFoe, {1, 0, 0}), fight.enemy(kFoe, {3, 0, 0})};
    const Vec3 centre = hero->getCenterPoint();
    CharacterProjectileModel* bullet = fight.pooler->pullBulletSkill(hero, 9, centre, centre + Vec3{20, 0, 0});
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->penetrationLeft, 2);
    // In 1.2 s an unstopped bullet would fly 12 units, from -4 to about 8, well past the third
    // enemy at 3. That enemy is therefore spared by the limit and not by the distance.
    fight.run(1.2f);
    EXPECT_GT(hpLost(line[0]), 0.f);
    EXPECT_GT(hpLost(line[1]), 0.f);
    EXPECT_EQ(hpLost(line[2]), 0.f) << "the limit of 2 is spent before the third";
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

TEST_F(GameCoreProjectile, AnExplodingBulletSpawnsTheNextIdsExplosionForOneSecondAndHurtsNobodyItself) {
    Testing::FixtureTemplates templates;
    templates.add<CharacterProjectileModel>(kShooter, 3, [](CharacterProjectileModel& p, auto&) { p.explodeOnHit = true; });
    // The explosion uses id 4, one above the bullet's id 3, as the bullet looks for its explosion
    // under the next id. Its collider starts disabled.
    templates.add<SkillExplosion>(kShooter, 4, [](SkillExplosion& e, Engine::CircleCollider2D& body) {
        body.setEnabled(false);
        e.colliderTrigger = Engine::Ref<Engine::Collider2D>(&body);
        e.collisionDelayOffset = 5.f; // never opens within its second: only the bullet could hurt
    }, 1.f);
    HeroBattleToon* hero = fight.hero(kShooter, {-4, 0, 0});
    Enemy* foe = fight.enemy(kFoe, {0, 0, 0});
    const Vec3 centre = hero->getCenterPoint();
    CharacterProjectileModel* bullet = fight.pooler->pullBulletSkill(hero, 3, centre, foe->getCenterPoint());
    ASSERT_NE(bullet, nullptr);
    fight.run(0.5f);
    EXPECT_EQ(hpLost(foe), 0.f);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    ObjectPooler* pool = fight.pooler->getOrCreatePooler(ProjectilePooler::buildPathKeys(ProjectileKind::Explosion, 4, hero));
    ASSERT_NE(pool, nullptr);
    CharacterProjectileModel* explosion = nullptr;
    // The pool's children include switched-off copies, so the explosion is found by looking for an
    // active child.
    for (int i = 0; i < pool->transform()->childCount(); ++i)
        if (GameObject* go = pool->transform()->child(i)->gameObject(); go->activeSelf())
            explosion = go->getComponent<CharacterProjectileModel>();
    ASSERT_NE(explosion, nullptr) << "the explosion of id 4 is out";
    EXPECT_EQ(explosion->projectileId(), 4);
    // The bullet touches the foe at about 0.25 s of the 0.5 s run, since it has just under 4 units
    // to cover at speed 10. The explosion is then about 0.25 s old with 0.75 s left, and the
    // tolerance covers the exact moment of contact.
    EXPECT_NEAR(explosion->lifeTime, 1.f - 0.5f + 0.25f, 0.3f) << "it lives 1 s from the contact";
    EXPECT_NEAR(explosion->transform()->position().x, foe->getCenterPoint().x, 0.6f) << "where the bullet touched";
    fight.run(1.f);
    EXPECT_FALSE(explosion->gameObject()->activeSelf());
}

TEST_F(GameCoreProjectile, AFlyStraightProjectileFliesRightWhateverItsTarget) {
    Testing::FixtureTemplates templates;
    templates.add<FlyStraightProjectile>(kShooter, 7, [](auto&, auto&) {});
    HeroBattleToon* hero = fight.hero(kShooter, {0, 0, 0});
    const Vec3 centre = hero->getCenterPoint();
    // The target lies to the left, yet the projectile is expected 5 units to the right after 0.5 s
    // at speed 10.
    CharacterProjectileModel* p = fight.pooler->pullBulletSkill(hero, 7, centre, centre + Vec3{-10, 0, 0});
    ASSERT_NE(p, nullptr);
    fight.run(0.5f);
    EXPECT_NEAR(p->transform()->position().x - centre.x, 5.f, 0.2f);
}

// The picture rides the jump curve over the object's straight flight, planned with the bullet's
// own speed: given 20 it lands on a target 20 units away after 1 s, not half-way.
TEST_F(GameCoreProjectile, ACurveBulletPlansItsFlightWithItsOwnSpeed) {
    // The holder must exist before the curve is read through its instance below.
    fight.world.create("Holder")->addComponent<IngameResourceHolder>();
    Testing::FixtureTemplates templates;
    templates.add<CurveBullet>(kShooter, 8, [](auto&, auto&) {});
    HeroBattleToon* hero = fight.hero(kShooter, {-10, 0, 0});
    const Vec3 centre = hero->getCenterPoint();
    const float curveAtHalf = IngameResourceHolder::instance()->bulletJumpingCurve(0.5f);
    struct Case {
        float speed;
        float flight;
    };
    // The distance is 20 units in both cases, so speed 10 takes 2 s and speed 20 takes 1 s. The
    // first case leaves the speed untouched to cover the default.
    for (const Case c : {Case{10.f, 2.f}, Case{20.f, 1.f}}) {
        SCOPED_TRACE(c.speed);
        auto* bullet = dynamic_cast<CurveBullet*>(fight.pooler->pullBulletSkill(hero, 8, centre, centre + Vec3{20, 0, 0}));
        ASSERT_NE(bullet, nullptr);
        // The speed is set after the pull but before the first step, and the flight time is read
        // only after stepping. A flight planned with the default speed would give 2 s here instead
        // of 1 s.
        if (c.speed != 10.f) bullet->setProjectileSpeed(c.speed);
        fight.run(c.flight / 2);
        EXPECT_NEAR(bullet->flightTime, c.flight, 1e-4f);
        const float above = bullet->scaler->position().y - bullet->transform()->position().y;
        EXPECT_NEAR(above, curveAtHalf, 0.05f) << "half-way through its flight, the top of its arc";
        fight.run(c.flight / 2);
        EXPECT_NEAR(bullet->transform()->position().x, centre.x + 20.f, 0.35f) << "at the target when the flight ends";
        EXPECT_NEAR(bullet->scaler->position().y - bullet->transform()->position().y, 0.f, 0.05f);
        // Returned by hand so that the next case starts with no bullet of this one still in
        // flight.
        bullet->returnToPool();
    }
}

// A ranged hero's shot is a bullet from its muzzle: the enemy is hurt when it arrives.
TEST_F(GameCoreProjectile, ARangedHeroShootsABulletThatHurtsOnArrival) {
    HeroBattleToon* hero = fight.hero(kShooter, {-4, 0, 0});
    Enemy* foe = fight.enemy(kFoe, {1, 0, 0});
    auto* ranged = dynamic_cast<HeroRanged*>(hero);
    ASSERT_NE(ranged, nullptr);
    hero->startBattle();
    float hurtAt = -1, shotAt = -1;
    Vec3 shotFrom{};
    ObjectPooler* pool = nullptr;
    // Ends at the first damage or after 300 frames, so a hero that never shoots fails the checks
    // below instead of hanging. The times start at -1, which means not seen yet.
    for (int frame = 0; frame < 300 && hurtAt < 0; ++frame) {
        fight.world.step(Testing::SmallFight::kDt);
        if (!pool) pool = fight.pooler->getOrCreatePooler(ProjectilePooler::buildPathKeys(ProjectileKind::Projectile, 0, hero));
        if (shotAt < 0 && pool)
            for (int i = 0; i < pool->transform()->childCount(); ++i)
                if (GameObject* go = pool->transform()->child(i)->gameObject(); go->activeSelf()) {
                    // The position is taken in the first frame the bullet is seen active, when it
                    // has barely left the muzzle. Later frames would show it further along its
                    // path.
                    shotAt = fight.now();
                    shotFrom = go->transform()->position();
                }
        if (hurtAt < 0 && foe->hp() < foe->maxHp()) hurtAt = fight.now();
    }
    ASSERT_GE(shotAt, 0.f) << "it shot";
    ASSERT_GE(hurtAt, 0.f) << "and hit";
    EXPECT_NEAR(shotFrom.x, ranged->spawnPoint->position().x, 0.2f) << "from its muzzle";
    const float distance = foe->transform()->position().x - ranged->spawnPoint->position().x;
    // Distance over the bullet speed of 10 gives the flight time: 4 units would take 0.4 s. The
    // tolerance of 0.1 s, or 1 unit of flight, allows for contact at the edge of the body before
    // the centre is reached.
    EXPECT_NEAR(hurtAt - shotAt, distance / 10.f, 0.1f) << "the damage comes when the bullet arrives, not at the shot";
}

} // namespace
