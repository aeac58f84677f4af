/*
 * Pulls projectiles from the pooler and checks which template and which pool each one came from. A
 * kind is named by four keys: the group, the side, the owner's asset id and the projectile id.
 * Joined with slashes they form the template path, and they also choose the pool. Tests register
 * small templates first, then pull through fighters of a small fight, and read the origin back
 * from the object's name. Returns need world steps before the copy can be pulled again.
 */
#include <gtest/gtest.h>

#include "Game/Core/CharacterProjectileModel.h"
#include "Game/Core/FighterTags.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/game/Game/Core/SmallFight.h"

#include <string>

using namespace Keldo;
using Engine::GameObject;

namespace {

class GameCoreProjectilePooler : public ::testing::Test {
protected:
    // A plain projectile template named after its own path.
    void add(const std::string& path) {
        // The path is captured by value because the factory runs later, at the first pull, when
        // the argument of add is gone. Using it as the object's name is what lets madeFrom tell
        // the templates apart.
        Engine::Templates::registerTemplate(path, [path] {
            auto root = GameObject::make(path);
            root->addComponent<Engine::CircleCollider2D>()->setTrigger(true);
            root->addComponent<CharacterProjectileModel>();
            return root;
        });
        paths_.push_back(path);
    }
    // The template registry is shared beyond this fixture, so paths left in it would still be
    // found by later tests, including those that expect a template to be absent.
    void TearDown() override {
        for (const auto& p : paths_) Engine::Templates::unregisterTemplate(p);
    }
    std::string madeFrom(const CharacterProjectileModel* p) const { return p->gameObject()->name(); }

    Testing::SmallFight fight;
    std::vector<std::string> paths_;
};

TEST_F(GameCoreProjectilePooler, TheFirstPullOfAKindMakesItsPoolFromTheTemplateAtItsPath) {
    add("Explosion/hero/12/2");
    HeroBattleToon* hero = fight.hero(12, {0, 0, 0});
    CharacterProjectileModel* first = fight.pooler->pullExplosion(hero, 2, {1, 0, 0});
    ASSERT_NE(first, nullptr);
    const std::vector<std::string> keys{"Explosion", FighterTags::kHero, "12", "2"};
    EXPECT_EQ(first->pathtKeys(), keys);
    EXPECT_EQ(first->projectileId(), 2);
    EXPECT_EQ(madeFrom(first), "Explosion/hero/12/2") << "a copy of the template loaded from Explosion/hero/12/2";
    // Asking with the keys of an existing pool returns that pool, as the count of 1 further down
    // confirms. Five copies are made in advance, so one pull leaves 4 and the second leaves 3.
    ObjectPooler* pool = fight.pooler->getOrCreatePooler(keys);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->pooledObjects.size(), 4u) << "one of the 5 pre-made copies";
    EXPECT_EQ(first->transform()->position().x, 1.f);
    EXPECT_TRUE(first->gameObject()->activeSelf());

    CharacterProjectileModel* second = fight.pooler->pullExplosion(hero, 2, {2, 0, 0});
    EXPECT_NE(second, first);
    EXPECT_EQ(fight.pooler->poolCount(), 1u) << "the same kind reuses its pool";
    EXPECT_EQ(pool->pooledObjects.size(), 3u);
}

// Keys joined without a separator made (owner 1, id 23) and (owner 12, id 3) one pool.
TEST_F(GameCoreProjectilePooler, EachOfTheFourKeysKeepsItsOwnPool) {
    add("Explosion/hero/1/23");
    add("Explosion/hero/12/3");
    add("Projectile/enemy/12/0");
    add("Projectile/hero/12/0");
    HeroBattleToon* one = fight.hero(1, {0, 0, 0});
    HeroBattleToon* twelve = fight.hero(12, {0, 1, 0});
    auto enemyTwelve = fight.enemy(12, {3, 0, 0});

    // Without a separator both owner and id pairs would read 123. Skill shots are looked up in the
    // Explosion group, so these two need the Explosion templates above.
    CharacterProjectileModel* a = fight.pooler->pullBulletSkill(one, 23, {}, {1, 0, 0});
    CharacterProjectileModel* b = fight.pooler->pullBulletSkill(twelve, 3, {}, {1, 0, 0});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(madeFrom(a), "Explosion/hero/1/23");
    EXPECT_EQ(madeFrom(b), "Explosion/hero/12/3");
    EXPECT_NE(ProjectilePooler::poolKey(a->pathtKeys()), ProjectilePooler::poolKey(b->pathtKeys()));

    // Basic shots use the Projectile group with id 0. Together with the two skill kinds this makes
    // four pools, although three of the four shots belong to owners with id 12.
    CharacterProjectileModel* fromHero = fight.pooler->pullBulletBasic(twelve, {}, {1, 0, 0});
    CharacterProjectileModel* fromEnemy = fight.pooler->pullBulletBasic(enemyTwelve, {}, {-1, 0, 0});
    ASSERT_NE(fromHero, nullptr);
    ASSERT_NE(fromEnemy, nullptr);
    EXPECT_EQ(madeFrom(fromHero), "Projectile/hero/12/0");
    EXPECT_EQ(madeFrom(fromEnemy), "Projectile/enemy/12/0") << "the side key parts two owners of one asset id";
    EXPECT_EQ(fight.pooler->poolCount(), 4u);
}

TEST_F(GameCoreProjectilePooler, AGivenBackProjectileIsFreeAgainHalfASecondLater) {
    add("Projectile/hero/17/0");
    HeroBattleToon* hero = fight.hero(17, {0, 0, 0});
    ObjectPooler* pool = nullptr;
    std::vector<CharacterProjectileModel*> out;
    // Empty the pool so that the next pull shows whether the returned copy is free.
    for (int i = 0; i < 5; ++i) out.push_back(fight.pooler->pullBulletBasic(hero, {}, {1, 0, 0}));
    pool = fight.pooler->getOrCreatePooler(out[0]->pathtKeys());
    ASSERT_TRUE(pool->pooledObjects.empty());
    CharacterProjectileModel* returned = out[4];
    // The copy stays out of the pool for 0.5 s after its return. The second call must not queue it
    // again, or the pool would hold the same object twice and could hand it to two shooters.
    returned->returnToPool();
    returned->returnToPool(); // a second return changes nothing
    fight.world.steps(20); // a third of a second
    // 20 frames are about 0.33 s, so the pool is still empty and this pull has to be served by
    // another copy. After 40 frames, about 0.67 s, the returned one is back.
    CharacterProjectileModel* early = fight.pooler->pullBulletBasic(hero, {}, {1, 0, 0});
    EXPECT_NE(early, returned) << "within 0.5 s another copy";
    fight.world.steps(20);
    EXPECT_EQ(pool->pooledObjects.size(), 1u) << "free once, not twice";
    CharacterProjectileModel* later = fight.pooler->pullBulletBasic(hero, {}, {1, 0, 0});
    EXPECT_EQ(later, returned) << "the same object is reused afterwards";
    EXPECT_FLOAT_EQ(later->lifeTime, 4.f);
}

// A kind's keys are worked out once; they must follow the owner's asset when it changes, and a
// given-back projectile must still find the pool it came from.
TEST_F(GameCoreProjectilePooler, AKindFollowsItsOwnersAssetAndGoesBackToItsOwnPool) {
    add("Projectile/hero/12/0");
    add("Projectile/hero/1/0");
    // A copy of the asset, because the test changes its id and the shared asset table must stay as
    // it is.
    HeroAsset asset = *Testing::SmallFight::heroAsset(12);
    HeroBattleToon* hero = fight.hero(12, {0, 0, 0}, &asset);
    CharacterProjectileModel* before = fight.pooler->pullBulletBasic(hero, {}, {1, 0, 0});
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(madeFrom(before), "Projectile/hero/12/0");

    // The fighter and its asset pointer stay the same and only the id behind them changes, so keys
    // remembered for the owner alone would still lead to the pool of hero 12.
    asset.id = 1;
    CharacterProjectileModel* after = fight.pooler->pullBulletBasic(hero, {}, {1, 0, 0});
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(madeFrom(after), "Projectile/hero/1/0") << "keys made before the change are not reused";
    const std::vector<std::string> keys{"Projectile", FighterTags::kHero, "1", "0"};
    EXPECT_EQ(after->pathtKeys(), keys);

    // A copy reused for another kind takes that kind's keys, and each goes back to its own pool.
    ObjectPooler* twelve = fight.pooler->getOrCreatePooler(before->pathtKeys());
    ObjectPooler* one = fight.pooler->getOrCreatePooler(after->pathtKeys());
    // Free counts are taken before the returns, so the check does not depend on pool size. Both
    // copies go back together, and each pool must grow by exactly one after 40 frames, which is
    // past the 0.5 s wait.
    const size_t twelveFree = twelve->pooledObjects.size(), oneFree = one->pooledObjects.size();
    before->returnToPool();
    after->returnToPool();
    fight.world.steps(40);
    EXPECT_EQ(twelve->pooledObjects.size(), twelveFree + 1);
    EXPECT_EQ(one->pooledObjects.size(), oneFree + 1);
}

TEST_F(GameCoreProjectilePooler, AKindWithoutATemplateGivesNothingAndIsReported) {
    HeroBattleToon* hero = fight.hero(17, {0, 0, 0});
    // Asked twice to show that a failed pull leaves nothing behind: the second also gives null,
    // and no empty pool is counted.
    EXPECT_EQ(fight.pooler->pullExplosion(hero, 77, {}), nullptr);
    EXPECT_EQ(fight.pooler->pullExplosion(hero, 77, {}), nullptr);
    EXPECT_TRUE(fight.world.logged("no projectile template Explosion/hero/17/77"));
    EXPECT_EQ(fight.pooler->poolCount(), 0u);
}

} // namespace
