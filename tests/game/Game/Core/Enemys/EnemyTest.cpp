/*
 * Drives enemies, heroes and their animation models through small hand-built scenes and checks
 * targeting, damage, death and pooling, hit tints, recoil and animation callbacks. The battle
 * tests share a fixture that builds the player, the battle, the enemy manager and a clock; its
 * spawn helpers register fighters with both the battle and the clock. That clock supplies
 * BattleSession's time and ticks the active fighters, so game time moves only when the world is
 * stepped. The last three tests need no battle and build a bare TestWorld of their own.
 */
#include <gtest/gtest.h>

#include "AssetData/EnemyAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/EffectBehaviourPassive.h"
#include "Game/Core/CharacterSpineModel.h"
#include "Game/Core/ColliderTrigger2DListener.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/Enemys/EnemyAnimator.h"
#include "Game/Core/Enemys/EnemyAttackRange.h"
#include "Game/Core/Enemys/EnemyManager.h"
#include "Game/Core/FighterTags.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Helper/AchievementProgress.h"
#include "Helper/BattleSession.h"
#include "Helper/QuestProgress.h"
#include "Templates/FighterTemplates.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "tests/game/EventCounter.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace Keldo;
using Engine::Testing::TestWorld;

namespace {

// Twenty steps make one second; the step counts and time margins in the tests below rely on this
// length.
constexpr float kDt = 0.05f;

// The game clock of these tests; it also ticks the fighters, as the run controller does.
class FightClock : public Engine::Component {
public:
    // Game seconds and the length of the last step, both read through BattleSession's time
    // getters; delta stays 0 until the first update.
    float now = 10, delta = 0;
    std::vector<Engine::Ref<Character>> fighters;
    void update(float dt) override {
        // Both values are set before the fighters run, so a fighter that asks for the time in its
        // frame gets the current step and not the previous one.
        delta = dt;
        now += dt;
        // Only enemy() and hero() append to the list, and the tests call them between steps, so it
        // does not change during the loop. Fighters that are gone or inactive, such as an enemy
        // resting in its pool, are skipped.
        for (const auto& c : fighters)
            if (Character* f = c.get(); f && f->gameObject()->activeInHierarchy()) f->onGameFrame();
    }
};

// Records enemy hits for as long as it lives. The bus is given a pointer to this object, so the
// destructor has to take it back.
struct Hits : IEventListener<OnEnemyTakeDamageEvent> {
    Hits() { EventBus::AddListener<OnEnemyTakeDamageEvent>(this); }
    ~Hits() override { EventBus::RemoveListener<OnEnemyTakeDamageEvent>(this); }
    void OnEvent(OnEnemyTakeDamageEvent e) override {
        // Runs before the hit is recorded, so a hit started from inside onHit lands in the vectors
        // ahead of the one that caused it.
        if (onHit) onHit(e);
        damage.push_back(e.damageData->damage());
        enemies.push_back(e.enemy);
        // The first call fetches the getter and the second reads it, which gives the time of the
        // fixture's clock.
        times.push_back(BattleSession::timeGetter()());
    }
    std::function<void(const OnEnemyTakeDamageEvent&)> onHit;
    std::vector<int64_t> damage;
    std::vector<Enemy*> enemies;
    std::vector<float> times;
};

// The raw pointers below are borrowed from `world`, which owns the objects behind them; they are
// valid only while the fixture lives.
class GameCoreEnemy : public ::testing::Test {
protected:
    void SetUp() override {
        world.create("Startup")->addComponent<InitScript>();
        world.step(kDt);
        player = world.create("Player")->addComponent<PlayerMain>();
        // Fresh holders mean that a test sees only the buffs it adds itself.
        player->outterBuff = BuffHolder{};
        player->innerBuff = BuffHolder{};
        clock = world.create("Clock")->addComponent<FightClock>();
        BattleSession::setTimeScale(1.f);
        BattleSession::setTimeGetter([this] { return clock->now; }, [this] { return clock->delta; });
        // Has to come before the first hero(), which instantiates its figure by prefab path.
        registerFighterTemplates();
        battle = world.create("GcBattle")->addComponent<GcBattle>();
        manager = world.create("EnemyManager")->addComponent<EnemyManager>();
        container = world.create("Enemies")->transform();
        heroes = world.create("Heroes")->transform();
    }
    void TearDown() override {
        // The getters installed in SetUp capture this fixture and read its clock. Left in place,
        // they would point at a destroyed object once the test is over.
        BattleSession::setTimeGetter([] { return 0.f; }, [] { return 0.f; });
    }

    // Spawns through the manager, so the enemy is also in the manager's own list. Returns null and
    // registers nothing when no enemy comes back.
    Enemy* enemy(int id, float x, bool listed = true) {
        Enemy* e = manager->spawnEnemy(player, 1, id, container, {x, 0, 0});
        if (e && listed) battle->listEnemy.emplace_back(e);
        if (e) clock->fighters.emplace_back(e);
        return e;
    }
    // Joins the hero's record to its figure in the scene, each being handed the other. `index` is
    // a position in the persistence list, not an asset id, and must be below that list's size.
    HeroBattleToon* hero(int index, float x) {
        auto h = std::make_shared<RHero>();
        h->setData(player, &PersistenceAsset::instance().listHero[size_t(index)], 1);
        Engine::GameObject* go =
            Engine::Templates::instantiate(AssetLoader::pathHeroPrefab(h->heroAsset->id), heroes);
        go->transform()->setPosition({x, 0, 0});
        auto* f = go->getComponent<HeroBattleToon>();
        f->setData(h.get());
        h->setDataBattle(f);
        // The figure was handed only a raw pointer; after this function returns, this shared
        // pointer is what keeps the record alive.
        battle->listHero.push_back(h);
        clock->fighters.emplace_back(f);
        return f;
    }
    static Engine::Collider2D* body(Character* c) { return c->gameObject()->getComponent<Engine::Collider2D>(); }
    // Sets the critical flag outright, so the expected amounts, such as 500 or 40, do not hang on
    // what make() puts there.
    static DamageCalc hit(double amount, bool crit = false) {
        DamageCalc d = DamageCalc::make(amount, ElementType::None);
        d.setIsCritical(crit);
        return d;
    }
    // Reads the colour from the skeleton itself, so a test sees what the figure is drawn with and
    // not what its model believes.
    static Engine::Color tintOf(Character* c, const char* property) {
        return c->gameObject()->getComponentInChildren<Engine::SkeletonAnimation>(true)->colorProperty(property);
    }
    void run(float seconds) { world.advance(seconds, kDt); }

    TestWorld world;
    PlayerMain* player = nullptr;
    FightClock* clock = nullptr;
    GcBattle* battle = nullptr;
    EnemyManager* manager = nullptr;
    Engine::Transform* container = nullptr;
    Engine::Transform* heroes = nullptr;
};

// The rule is the largest x, not the shortest distance. For the enemy at 6 the hero at 2 is both,
// but the hero at 1 must pick the enemy at 5 over the closer one at 3. Range entries are called
// directly, without stepping the physics.
TEST_F(GameCoreEnemy, EachSideTargetsTheInRangeOpponentWithTheLargestX) {
    Enemy* e = enemy(1, 6.f);
    HeroBattleToon* near = hero(0, 1.f);
    HeroBattleToon* far = hero(1, 2.f);
    e->onEnterAttackRange(body(far));
    e->onEnterAttackRange(body(near));
    // The second entry of the same hero must not be listed twice: the single exit further down has
    // to leave the list empty.
    e->onEnterAttackRange(body(near));
    EXPECT_EQ(e->findTargetNearestWithinAttackRange(), far);
    // Raised by hand without any damage, so the hero leaves the list because of the event and not
    // because its hp ran out.
    OnHeroDieEvent::trigger(far);
    EXPECT_EQ(e->findTargetNearestWithinAttackRange(), near) << "a fallen hero leaves every enemy's list";
    e->onExitAttackRange(body(near));
    EXPECT_EQ(e->findTargetNearestWithinAttackRange(), nullptr);

    // The stand-alone range sensor a template may carry lists heroes the same way.
    auto* sensor = world.create("Sensor")->addComponent<EnemyAttackRange>();
    sensor->onTriggerEnter2D(body(near));
    sensor->onTriggerEnter2D(body(far));
    sensor->onTriggerEnter2D(body(e)); // an enemy is no hero
    EXPECT_EQ(sensor->listTarget.size(), 2u);
    EXPECT_EQ(sensor->findHeroTargetNearestInRange(), far);
    sensor->onTriggerExit2D(body(far));
    EXPECT_EQ(sensor->findHeroTargetNearestInRange(), near);

    Enemy* at3 = enemy(2, 3.f);
    Enemy* at5 = enemy(3, 5.f);
    near->onEnterAttackRange(body(at5));
    near->onEnterAttackRange(body(at3));
    near->onEnterAttackRange(body(far)); // a hero is no enemy
    EXPECT_EQ(near->findTargetNearestWithinAttackRange(), at5);
    OnEnemyDieEvent::trigger(at5, near);
    EXPECT_EQ(near->findTargetNearestWithinAttackRange(), at3);
}

TEST_F(GameCoreEnemy, FightersCarryTheirSidesTagAndLayer) {
    Enemy* e = enemy(1, 6.f);
    HeroBattleToon* h = hero(0, 1.f);
    EXPECT_EQ(e->gameObject()->tag(), FighterTags::kEnemy);
    EXPECT_EQ(h->gameObject()->tag(), FighterTags::kHero);
    EXPECT_EQ(Engine::PhysicsLayers::layerToName(e->gameObject()->layer()), "enemy");
    EXPECT_EQ(Engine::PhysicsLayers::layerToName(h->gameObject()->layer()), "hero");
    // The range collider is reached through its own object, so its layer is compared separately
    // from the figure's.
    EXPECT_EQ(h->attackRangeCollider->gameObject()->layer(), h->gameObject()->layer());
    // Each figure names its fighter, in its element's colour.
    const auto* label = e->gameObject()->findDescendant("Name")->getComponent<Engine::WorldText>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), e->enemyAsset()->displayName);
    EXPECT_EQ(label->color(), Engine::PlaceholderArt::picture("earth").fill) << "Goblin Scout is of earth";
}

// Poison of 30 on an enemy whose damage-taken bonus is +50 %: 45 a tick, about once a game second.
TEST_F(GameCoreEnemy, DamageOverTimeTicksOncePerSecondRaisedByDamageTaken) {
    player->innerBuff.update(BuffTarget{BuffEntity::Enemy, StatType::DmgTaken}, 0.5f, true);
    Enemy* e = enemy(101, 6.f);
    const float full = e->hp();
    Hits hits;
    e->applyEffectPassive(StatusEffectType::Poison, EffectStat(StackType::NoStackLonger, 30.f, 3.5f, 0.f));
    run(5.f);
    // With a duration of 3.5 s and ticks about 1.05 s apart, ticks fall near 1.05, 2.1 and 3.15 s,
    // which makes three, or four if one comes at the start.
    ASSERT_GE(hits.damage.size(), 3u);
    ASSERT_LE(hits.damage.size(), 4u);
    for (int64_t d : hits.damage) EXPECT_EQ(d, 45);
    for (size_t i = 1; i < hits.times.size(); ++i) {
        const float gap = hits.times[i] - hits.times[i - 1];
        // A tick waits until more than 1 s has passed and time moves in steps of 0.05 s, so it can
        // be late by at most one step. The last term absorbs float rounding.
        EXPECT_TRUE(gap > 1.f && gap <= 1.f + kDt + 1e-4f) << gap;
    }
    // The event's amount already includes the bonus, so the reported ticks add up to exactly the
    // hp lost.
    EXPECT_FLOAT_EQ(e->hp(), full - 45.f * float(hits.damage.size()));
    const size_t ticks = hits.damage.size();
    run(2.f);
    EXPECT_EQ(hits.damage.size(), ticks) << "no tick once the poison has ended";
}

// Death: out of the fight's list at once, the kill counted, the event raised with the killer; back
// in its pool 0.5 s after the die animation, and out of it again whole and untinted.
TEST_F(GameCoreEnemy, DeathIsCountedAndTheEnemyReturnsToItsPool) {
    Enemy* e = enemy(1, 6.f);
    Testing::EventCounter<OnEnemyDieEvent> died;
    const float kills = AchievementProgress::getCurrentValue(AchievementType::KillMonster);
    const int questLeft = QuestProgress::getRewardSnapshot(TimedRewardId::QdDefeatEnemies).availableCount;
    // More than one must be left, so that one kill visibly lowers the count without bringing it to
    // zero.
    ASSERT_GT(questLeft, 1);
    e->takeDamage(nullptr, hit(1e6));
    EXPECT_FALSE(e->isAlive());
    EXPECT_EQ(died.heard, 1);
    EXPECT_TRUE(battle->listEnemy.empty()) << "out of the fight's list at once";
    EXPECT_FLOAT_EQ(AchievementProgress::getCurrentValue(AchievementType::KillMonster), kills + 1.f);
    EXPECT_EQ(QuestProgress::getRewardSnapshot(TimedRewardId::QdDefeatEnemies).availableCount, questLeft - 1)
        << "a step of the defeat-enemies quest";
    e->takeDamage(nullptr, hit(1e6));
    EXPECT_EQ(died.heard, 1) << "a dead enemy takes no more damage";
    EXPECT_EQ(manager->listEnemy().size(), 1u) << "still in the manager's list while it dies";
    run(0.9f); // the 0.8 s die animation
    EXPECT_TRUE(manager->listEnemy().empty());
    EXPECT_EQ(manager->pooledCount(1), 0);
    // Pooling is due about 1.3 s after death, 0.8 s of animation plus 0.5 s. The checks stand on
    // either side of it, at 0.9 s and 1.5 s.
    run(0.6f);
    EXPECT_EQ(manager->pooledCount(1), 1) << "in its pool 0.5 s later";
    Enemy* again = enemy(1, 6.f);
    EXPECT_EQ(again, e) << "the pooled enemy is reused";
    EXPECT_TRUE(again->isAlive());
    EXPECT_FLOAT_EQ(again->hp(), again->maxHp());
    EXPECT_EQ(tintOf(again, Engine::RenderComponent::kTintColor), CharacterSpineModel::colorNormal)
        << "killed while tinted, it comes back untinted";
}

// The two sides are tinted through different colour properties: the enemy through the tint colour,
// the hero through the black tint. Each is compared with its own hit and normal colours.
TEST_F(GameCoreEnemy, AHitTintsForAFifthOfASecond) {
    Enemy* e = enemy(101, 6.f);
    HeroBattleToon* h = hero(0, 1.f);
    e->takeDamage(nullptr, hit(10));
    h->takeDamage(nullptr, hit(10));
    EXPECT_EQ(tintOf(e, Engine::RenderComponent::kTintColor), CharacterSpineModel::colorHit);
    EXPECT_EQ(tintOf(h, Engine::RenderComponent::kTintBlack), CharacterSpineModel::colorHeroHit);
    EXPECT_TRUE(e->isHitTinted());
    // Two steps reach 0.1 s, inside the 0.2 s tint, and three more reach 0.25 s, past it. Nothing
    // is checked at 0.2 s itself, where float rounding would decide.
    world.steps(2, kDt);
    EXPECT_TRUE(e->isHitTinted());
    world.steps(3, kDt);
    EXPECT_FALSE(e->isHitTinted());
    EXPECT_EQ(tintOf(e, Engine::RenderComponent::kTintColor), CharacterSpineModel::colorNormal);
    EXPECT_EQ(tintOf(h, Engine::RenderComponent::kTintBlack), CharacterSpineModel::colorHeroNormal);
}

// A listener that starts another hit while one is being delivered changes nothing the other
// listeners read of the first.
TEST_F(GameCoreEnemy, AHitStartedDuringDeliveryLeavesTheFirstRecordAlone) {
    Enemy* first = enemy(101, 6.f);
    Enemy* second = enemy(102, 7.f);
    Hits starter;
    bool nested = false;
    starter.onHit = [&](const OnEnemyTakeDamageEvent& ev) {
        // The nested hit raises the same event and comes back here; the flag and the enemy check
        // keep it from starting yet another.
        if (nested || ev.enemy != first) return;
        nested = true;
        DamageCalc::make(999, ElementType::Fire); // the shared record refilled by another strike
        second->takeDamage(nullptr, hit(500));
    };
    Hits reader; // registered after the starter: hears the first hit after the nested one
    const float hp = first->hp();
    first->takeDamage(nullptr, hit(40));
    ASSERT_EQ(reader.damage.size(), 2u);
    EXPECT_EQ(reader.enemies[0], second) << "the nested hit is delivered first, completely";
    EXPECT_EQ(reader.damage[0], 500);
    EXPECT_EQ(reader.enemies[1], first);
    // If the event pointed at the shared record, this would read whatever was written there last
    // instead of 40.
    EXPECT_EQ(reader.damage[1], 40) << "the first hit reads as it was made";
    EXPECT_FLOAT_EQ(first->hp(), hp - 40.f);
}

// A boss stands firm when it strikes; a minion slides back, away from the heroes, while its attack
// plays. Both meet a hero already inside their range.
TEST_F(GameCoreEnemy, OnlyNonBossesRecoilWhenTheyStrike) {
    struct Case {
        int id;
        bool recoils;
    };
    for (const Case c : {Case{1, true}, Case{1001, false}}) {
        SCOPED_TRACE(c.id);
        Enemy* e = enemy(c.id, 6.f);
        // The hero is ticked as well and fights back; invincibility keeps the enemy alive until it
        // has struck.
        e->setInvincible(true);
        hero(0, 5.f);
        const float x0 = e->gameObject()->transform()->position().x;
        float furthest = x0;
        for (int i = 0; i < 20; ++i) {
            world.step(kDt);
            // Keeps the largest x seen over the 20 steps, one second in all, because the slide may
            // be over or undone by the last one.
            furthest = std::max(furthest, e->gameObject()->transform()->position().x);
        }
        if (c.recoils) EXPECT_GT(furthest - x0, 0.15f);
        else EXPECT_NEAR(furthest, x0, 1e-4f);
        // The figures are switched off before the records are released by the clear below. The
        // clock skips inactive fighters, so the next case neither meets these nor ticks a hero
        // whose record is gone.
        for (const auto& h : battle->listHero) h->heroBattleToon()->gameObject()->setActive(false);
        battle->listHero.clear();
        battle->listEnemy.clear();
        e->gameObject()->setActive(false);
    }
}

// With a maximum of 0 the fraction would be a division by zero; both enemy and hero must answer 0
// instead.
TEST_F(GameCoreEnemy, HpFractionOfNoMaximumIsZero) {
    Enemy* e = enemy(1, 6.f);
    e->setMaxHpForTileEvent(0);
    EXPECT_EQ(e->hpPercent(), 0.f);
    // Declared before the hero that receives its address, so it is also destroyed after it.
    HeroAsset bare;
    RHero none;
    none.setData(player, &bare, 1);
    ASSERT_EQ(none.maxHp(), 0.f);
    EXPECT_EQ(none.hpPercent(), 0.f);
}

TEST(GameCoreEnemyAnimator, AttackCompletesThroughItsStateOrAtOnceWithoutOne) {
    TestWorld world;
    Engine::GameObject* go = world.create("Animated");
    auto* animator = go->addComponent<Engine::Animator>();
    animator->addState({.name = EnemyAnimator::kStateAttack, .duration = 0.4f});
    auto* model = go->addComponent<EnemyAnimator>();
    ASSERT_EQ(model->animator.get(), animator) << "taken from its own object";
    int done = 0;
    // At speed 0 a whole second passes without moving the 0.4 s state; afterwards 0.5 s at speed 1
    // is enough to finish it.
    model->setTimeScale(0.f);
    EXPECT_EQ(animator->speed, 0.f);
    model->playAnimAttack([&] { ++done; });
    world.advance(1.0, 0.05f);
    EXPECT_EQ(done, 0) << "held while the speed is 0";
    model->setTimeScale(1.f);
    world.advance(0.5, 0.05f);
    EXPECT_EQ(done, 1) << "the fighter waiting on its attack becomes ready again";

    Engine::GameObject* bare = world.create("Bare");
    auto* lone = bare->addComponent<EnemyAnimator>();
    // The count rises inside this very call, with no step of the world in between.
    lone->playAnimAttack([&] { ++done; });
    EXPECT_EQ(done, 2) << "no animator: completes at once";
}

// The model keeps the skeleton it found: asked after each change, it answers as a fresh search would.
TEST(GameCoreSpineModel, FindsTheSkeletonAFreshSearchWould) {
    TestWorld world;
    Engine::GameObject* go = world.create("Figure");
    auto* model = go->addComponent<CharacterSpineModel>();
    auto fresh = [&](const CharacterSpineModel* m) { return m->gameObject()->getComponentInChildren<Engine::SkeletonAnimation>(true); };
    auto expectFresh = [&](const char* when) {
        EXPECT_EQ(model->skeleton(), fresh(model)) << when;
        // The first question may make the model search again; the second shows that what it then
        // kept is also right, including a kept answer of "none".
        EXPECT_EQ(model->skeleton(), fresh(model)) << when << ", asked again";
    };
    expectFresh("no skeleton yet");
    Engine::GameObject* body = world.create("Body", go->transform());
    auto* first = body->addComponent<Engine::SkeletonAnimation>();
    expectFresh("a skeleton put in a child");
    ASSERT_EQ(model->skeleton(), first);

    // No step follows, so the model must stop answering with the destroyed skeleton within the
    // same frame.
    Engine::destroy(first);
    expectFresh("the skeleton destroyed, its object kept");
    EXPECT_EQ(model->skeleton(), nullptr);
    auto* second = body->addComponent<Engine::SkeletonAnimation>();
    expectFresh("a skeleton added to the kept object");
    EXPECT_EQ(model->skeleton(), second);

    Engine::destroy(body);
    // For the rest of this frame the old and the new child exist side by side. Until the step, the
    // test asks only that the model agrees with a search, not which skeleton that is.
    auto* third = world.create("Body", go->transform())->addComponent<Engine::SkeletonAnimation>();
    expectFresh("the child replaced: the destroyed one stays until the frame ends");
    world.step();
    expectFresh("after the frame let the old child go");
    EXPECT_EQ(model->skeleton(), third);

    third->gameObject()->setActive(false);
    expectFresh("an inactive child");
    Engine::GameObject* elsewhere = world.create("Elsewhere");
    third->transform()->setParent(elsewhere->transform());
    expectFresh("the child moved away");
    EXPECT_EQ(model->skeleton(), nullptr);

    auto* own = go->addComponent<Engine::SkeletonAnimation>();
    // Brings the child's skeleton back under the model, so there are two candidates and the order
    // of the search matters.
    third->transform()->setParent(go->transform());
    expectFresh("a skeleton on the model's own object comes first");
    EXPECT_EQ(model->skeleton(), own);

    // A remembered pointer carried over into the copy would still lead to the original's skeleton.
    Engine::GameObject* copy = Engine::GameObject::instantiate(*go);
    auto* copied = copy->getComponent<CharacterSpineModel>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->skeleton(), fresh(copied)) << "a copy finds its own skeleton";
    EXPECT_NE(copied->skeleton(), own);
}

// The model keeps the latest play's completion itself: a replaced play's must never run, a
// looping one's runs at each loop end, and one that starts the next play hands over cleanly.
TEST(GameCoreSpineModel, EachPlayRunsOnlyItsOwnCompletion) {
    TestWorld world;
    Engine::GameObject* go = world.create("Figure");
    auto* skeleton = go->addComponent<Engine::SkeletonAnimation>();
    // Every clip lasts 0.5 s, which the waiting times below are measured against.
    for (const char* name : {"idle", "attack", "hit", "run", "stun"}) skeleton->addAnimation(name, 0.5f);
    auto* model = go->addComponent<CharacterSpineModel>();
    std::vector<std::string> done;

    model->playAnimAttack([&] { done.push_back("first attack"); });
    world.advance(0.2, 0.05f);
    model->playAnimHitting([&] {
        done.push_back("hit");
        // Starts a new play from inside the running completion. The model must not clear its
        // stored completion after this call, or the second attack's would be lost.
        model->playAnimAttack([&] { done.push_back("second attack"); });
    });
    world.advance(1.2, 0.05f);
    EXPECT_EQ(done, (std::vector<std::string>{"hit", "second attack"})) << "the replaced attack's completion is dropped";

    done.clear();
    model->playAnimStun([&] { done.push_back("stun"); });
    // Loop ends fall at 0.5, 1.0 and 1.5 s, so 1.6 s holds exactly three.
    world.advance(1.6, 0.05f);
    EXPECT_EQ(done.size(), 3u) << "a looping play completes at each loop end";
    model->playAnimMove();
    // Long enough for two more loop ends of the stun, had it not been replaced.
    world.advance(1.0, 0.05f);
    EXPECT_EQ(done.size(), 3u) << "and no longer once replaced";

    model->playAnimAttack({});
    world.advance(0.6, 0.05f);
    EXPECT_TRUE(model->isCurrent(model->animIdle)) << "without a completion a one-shot goes back to idle";
}

} // namespace
