/*
 * Checks that a hit which lands on an enemy gives its feedback once: one spark on the enemy and
 * one playing of the attacker's hit clip. The fixture wires a spark pool and a sound manager into
 * a small fight. Each test then lets a single hit arrive, confirms that health was lost, and
 * compares the active sparks below the foe and the one-shot calls kept by the audio recorder. The
 * recorder does not belong to the fixture, so it is emptied before the part that counts.
 */
#include <gtest/gtest.h>

#include "Meta/PoolerHit.h"
#include "ZorvFoundation/Utility/ObjectPoolerInactive.h"
#include "ZorvFoundation/Utility/SoundManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "tests/game/Game/Core/SmallFight.h"

#include <string>
#include <vector>

using namespace Keldo;
using Engine::GameObject;

namespace {

// Hero 5 shoots straight bolts; hero 1 strikes in melee; enemy 16 is a melee minion.
constexpr int kShooter = 5;
constexpr int kMelee = 1;
constexpr int kFoe = 16;

// A small fight with a spark pool whose sparks outlive the test, and a sound manager.
class GameCoreHitFeedback : public ::testing::Test {
protected:
    GameCoreHitFeedback() {
        GameObject* look = fight.world.create("Spark");
        // Kept inactive so that the pattern itself does not act as a live spark.
        look->setActive(false);
        look->addComponent<FxHitSpark>()->lifetime = 100.f;
        auto* hits = fight.world.create("PoolerHit")->addComponent<PoolerHit>();
        auto* sparks = fight.world.create("Sparks")->addComponent<ObjectPoolerInactive>();
        sparks->prefab = Engine::Ref<GameObject>(look);
        hits->pooler = Engine::Ref<ObjectPooler>(sparks);
        GameObject* sound = fight.world.create("SoundManager");
        auto* source = fight.world.create("fx", sound->transform())->addComponent<Engine::AudioSource>();
        auto* manager = sound->addComponent<SoundManager>();
        manager->soundSources.emplace_back(source);
        Engine::AudioBackend::clearRecorded();
    }

    // Sparks are looked for among the character's children, so one shown elsewhere is not counted,
    // nor is one that has been switched off.
    static int sparksOn(const Character* c) {
        int n = 0;
        for (FxHitSpark* s : c->gameObject()->getComponentsInChildren<FxHitSpark>(false)) n += s->gameObject()->activeInHierarchy();
        return n;
    }
    static std::vector<std::string> clipsPlayed() {
        std::vector<std::string> out;
        for (const auto& c : Engine::AudioBackend::recorded())
            if (c.kind == Engine::AudioCall::Kind::PlayOneShot) out.push_back(c.clip);
        return out;
    }
    static float hpLost(const Enemy* e) { return e->maxHp() - e->hp(); }

    Testing::SmallFight fight;
};

TEST_F(GameCoreHitFeedback, ABulletHitShowsOneSparkAndPlaysItsOwnersHitSound) {
    HeroBattleToon* hero = fight.hero(kShooter, {-4, 0, 0});
    Enemy* foe = fight.enemy(kFoe, {2, 0, 0});
    // The clip is dereferenced on the next line, so a missing one must end the test here.
    ASSERT_TRUE(hero->soundHitNormal && hero->soundHitNormal->clip);
    const std::string clip = hero->soundHitNormal->clip->name();
    EXPECT_EQ(clip, hero->heroAsset()->soundHitNormal) << "the clip named in the hero's data";
    ASSERT_NE(fight.pooler->pullBulletBasic(hero, hero->getCenterPoint(), foe->getCenterPoint()), nullptr);
    // Emptied after the bullet is pulled, so a sound made by firing cannot enter the count.
    Engine::AudioBackend::clearRecorded();
    fight.run(1.f);
    ASSERT_GT(hpLost(foe), 0.f) << "the bullet arrived";
    EXPECT_EQ(sparksOn(foe), 1) << "one hit, one spark";
    const auto clips = clipsPlayed();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), clip), 1) << "the owner's hit sound, once";
}

TEST_F(GameCoreHitFeedback, AMeleeStrikeShowsOneSparkAndPlaysTheStrikersHitSound) {
    HeroBattleToon* hero = fight.hero(kMelee, {-0.5f, 0, 0}, nullptr, true);
    Enemy* foe = fight.enemy(kFoe, {0.5f, 0, 0});
    const std::string clip = hero->soundHitNormal->clip->name();
    EXPECT_EQ(clip, "hit_vanguard") << "the clip named in the hero's data";
    // Steps one tick at a time and stops at the first loss of health, so a later strike cannot add
    // its own spark or sound. The cap of 600 steps ends the loop if the hero never strikes.
    for (int i = 0; i < 600 && hpLost(foe) == 0.f; ++i) fight.world.step(Testing::SmallFight::kDt);
    ASSERT_GT(hpLost(foe), 0.f) << "the hero struck";
    EXPECT_EQ(sparksOn(foe), 1);
    const auto clips = clipsPlayed();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), clip), 1);
}

} // namespace
