/*
 * Checks ranged enemies and the self-timed projectile in a SmallFight. The first test runs the
 * enemy's battle loop against a standing hero and watches the pool for the first shot and the
 * hero's hp for its landing. The second asks for a shot with no target, and the last ages an
 * EnemyProjectile by game time through a pause, its expiry and a second life.
 */
#include <gtest/gtest.h>

#include "Game/Core/CharacterProjectileModel.h"
#include "Game/Core/CharacterSpineModel.h"
#include "Game/Core/Enemys/EnemyProjectile.h"
#include "Game/Core/Enemys/EnemyRanged.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "engine/render/ParticleStandIn.h"
#include "tests/game/Game/Core/SmallFight.h"

using namespace Keldo;
using Engine::GameObject;
using Engine::Vec3;

namespace {

constexpr int kArcher = 6;  // Bone Archer: ranged, arcing arrows
constexpr int kShaman = 10; // Orc Shaman: ranged, straight bolts

// The first active bullet of a pool, or null.
CharacterProjectileModel* flying(ObjectPooler* pool) {
    // The pool may not exist yet while the shooter has not fired, so null simply means nothing is
    // in flight.
    if (!pool) return nullptr;
    for (int i = 0; i < pool->transform()->childCount(); ++i)
        if (GameObject* go = pool->transform()->child(i)->gameObject(); go->activeSelf())
            return go->getComponent<CharacterProjectileModel>();
    return nullptr;
}

// A ranged enemy fights with its battle loop against a hero standing in its range: its shot
// leaves the muzzle (or, without one, the hero's centre) and hurts the hero when it lands.
TEST(GameCoreEnemyRanged, ShootsFromItsMuzzleAndHurtsWhenTheShotLands) {
    struct Row {
        const char* what;
        int enemyId;
        bool muzzle;
    };
    for (const Row r : {Row{"straight bolt", kShaman, true}, Row{"arcing arrow", kArcher, true},
                        Row{"no muzzle", kShaman, false}}) {
        SCOPED_TRACE(r.what);
        // A new fight for each row keeps pools, clock and hp from carrying over.
        Testing::SmallFight f;
        HeroBattleToon* hero = f.hero(17, {-3, 0, 0});
        const float hp = hero->rHero()->hp();
        auto* shooter = dynamic_cast<EnemyRanged*>(f.enemy(r.enemyId, {1, 0, 0}, true));
        ASSERT_NE(shooter, nullptr) << "its template carries the ranged enemy";
        if (!r.muzzle) shooter->spawnPoint = {};
        const Vec3 muzzle = r.muzzle ? shooter->spawnPoint->position() : hero->getCenterPoint();
        ObjectPooler* pool = nullptr;
        Vec3 firstSeen{};
        float shotAt = -1, hurtAt = -1;
        for (int frame = 0; frame < 240 && hurtAt < 0; ++frame) {
            f.world.step(Testing::SmallFight::kDt);
            // Waits until the shooter has created its pool, so that the lookup here does not
            // create one before the first shot.
            if (!pool && f.pooler->poolCount() > 0)
                pool = f.pooler->getOrCreatePooler(ProjectilePooler::buildPathKeys(ProjectileKind::Projectile, 0, shooter));
            if (CharacterProjectileModel* b = flying(pool); b && shotAt < 0) {
                shotAt = f.now();
                firstSeen = b->transform()->position();
                EXPECT_EQ(b->character(), shooter);
            }
            if (hero->rHero()->hp() < hp) hurtAt = f.now();
        }
        ASSERT_GE(hurtAt, 0.f) << "the hero is hit";
        // The loop ends in the first frame with lost hp, so exactly one shot is counted, cut to a
        // whole number like the damage itself.
        EXPECT_FLOAT_EQ(hp - hero->rHero()->hp(), float(int64_t(shooter->attackPower())));
        // Without a muzzle the shot starts on the hero and can land before it is ever seen in
        // flight, so shotAt may still be -1. Start point and flight time are therefore checked
        // only with a muzzle.
        if (r.muzzle) {
            ASSERT_GE(shotAt, 0.f);
            EXPECT_NEAR(firstSeen.x, muzzle.x, 0.35f) << "the shot leaves the muzzle";
            EXPECT_GT(hurtAt - shotAt, 0.2f) << "and hurts when it lands, not at once";
        }
        EXPECT_NE(shooter->spineAnimation->currentAnimation(), "knockback") << "no recoil";
    }
}

TEST(GameCoreEnemyRanged, WithoutATargetItDoesNotShoot) {
    Testing::SmallFight f;
    auto* shooter = dynamic_cast<EnemyRanged*>(f.enemy(kShaman, {1, 0, 0}));
    ASSERT_NE(shooter, nullptr);
    // Called directly, as no battle loop was asked for. Zero pools shows that the call gave up
    // before even looking for a bullet.
    shooter->shootBasicBullet();
    EXPECT_EQ(f.pooler->poolCount(), 0u);
}

// The self-timed bullet a template can carry: 3 game seconds, standing still while paused; one
// switched on again after expiring lives another 3 s instead of never expiring.
TEST(GameCoreEnemyProjectile, ExpiresAfterThreeGameSecondsAndAgainWhenReused) {
    Testing::SmallFight f;
    GameObject* holder = f.world.create("Holder");
    // The holder stands away from the world's origin, so a return to the parent's origin differs
    // from a return to the world's.
    holder->transform()->setPosition({2, 2, 0});
    GameObject* go = f.world.create("Bolt", holder->transform());
    go->transform()->setLocalPosition({1, 0, 0});
    auto* bolt = go->addComponent<EnemyProjectile>();
    auto* fx = go->addComponent<Engine::ParticleStandIn>();
    bolt->fxExplosion = Engine::Ref<Engine::ParticleStandIn>(fx);
    bolt->setOwner(nullptr);
    EXPECT_FLOAT_EQ(bolt->lifetimeLeft(), 3.f);
    EXPECT_FLOAT_EQ(bolt->movementSpeed(), 7.f);

    f.run(1.f);
    f.clock->pause();
    f.run(5.f);
    EXPECT_NEAR(bolt->lifetimeLeft(), 2.f, 0.02f) << "no ageing while paused";
    f.clock->resume();
    // Unpaused time is now 1 + 1.9 = 2.9 s, just short of the 3 s; the 0.2 s that follow take it
    // to 3.1 s. The 5 s of pause would have ended it long before.
    f.run(1.9f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_NEAR(fx->time(), bolt->elapsedTime(), 1e-4f) << "its effect follows its age";
    f.run(0.2f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->transform()->localPosition().x, 0.f) << "back at its parent's origin";

    // The lifetime is read with no step in between, so it has to be restored by the activation
    // itself and not by the next update.
    go->setActive(true);
    EXPECT_FLOAT_EQ(bolt->lifetimeLeft(), 3.f) << "a new life";
    f.run(3.1f);
    EXPECT_FALSE(go->activeSelf()) << "and it expires again";
}

} // namespace
