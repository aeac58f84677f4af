/*
 * Checks the smaller battle components one by one: shots, explosions, rotors, the camera follower,
 * the joystick front, reflection walls, stat bonuses and item models. A case builds its components
 * through the fixture's make, sets their public fields, steps the test world and reads back the
 * state they reach. The fixture puts a TestRunClock into the world before a case adds anything,
 * and pausing that clock holds shots and rotors still while engine frames go on. Expected
 * positions and angles follow from rate times elapsed time, so changing a step length or count
 * changes the numbers below it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/Character.h"
#include "Game/Core/ItemModel.h"
#include "Game/Core/JoystickMainPlayer.h"
#include "Game/Core/Line.h"
#include "Game/Core/ObjectFollower2D.h"
#include "Game/Core/ProjectileModel.h"
#include "Game/Core/ProjectileRotor.h"
#include "Game/Core/ReflectionWall.h"
#include "Game/Core/SpellBonuses.h"
#include "Game/Core/SpellSpineExplosion.h"
#include "Helper/BattleSession.h"
#include "Meta/MetaMapDragging.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "tests/game/Game/Core/TestRunClock.h"

using namespace Keldo;
using Engine::Vec3;

namespace {

// Seconds per frame: ten steps make one second, so rates per second can be read straight off the
// expected values.
constexpr float kDt = 0.1f;

// An explosion that lives long enough to run its sensor window.
class TimedExplosion : public SpellSpineExplosion {
public:
    // The sensor case watches 12 ticks of 0.125 s, 1.5 s in all, so a life of 2 s outlasts it.
    float getLifeTime() const override { return 2.f; }
};

// A fighter whose crit rate and penetration a case sets.
class OwnerFighter : public HeroBattleToon {
public:
    // A rate of 1 makes a shot critical and 0 makes it plain, so the cases need no random numbers.
    void set(float crit, int pierce) {
        critRate_ = crit;
        penetration_ = pierce;
    }
};

class SpellKit : public ::testing::Test {
protected:
    // Done in the constructor so that the run clock exists before a case makes a component that
    // may list itself on it.
    SpellKit() { clock = world.create("Run")->addComponent<Testing::TestRunClock>(); }
    // The position is set before the component is added, so the component already finds its object
    // in place when it is created.
    template <typename T> T* make(const char* name, Vec3 at = {}) {
        auto* g = world.create(name);
        g->transform()->setPosition(at);
        return g->addComponent<T>();
    }
    Character* owner(float critRate, int penetration) {
        auto* c = make<OwnerFighter>("Owner");
        c->set(critRate, penetration);
        return c;
    }

    Engine::Testing::TestWorld world;
    // Borrowed: the component belongs to its object in the world and must not be deleted here.
    Testing::TestRunClock* clock = nullptr;
};

} // namespace

TEST_F(SpellKit, HeroProjectileFliesToItsTargetOnTheGameClockAndExpires) {
    auto* shot = make<ProjectileHero>("Shot");
    shot->setData(owner(1.f, 3), 2, {8, 0, 0});
    EXPECT_FLOAT_EQ(shot->lifeLeft, 4);
    EXPECT_EQ(shot->direction, (Vec3{1, 0, 0}));
    EXPECT_TRUE(shot->isCrit);
    EXPECT_EQ(shot->penetrationLeft, 3);
    EXPECT_EQ(shot->projectileIndex, 2);

    // The target is 8 units away and reached in about a second, so half a second brings the shot
    // to x = 4 and its life from 4 to 3.5.
    world.steps(5, kDt);
    EXPECT_NEAR(shot->transform()->position().x, 4, 1e-3f);
    clock->pause();
    // These 50 steps make 5 s, longer than the whole life of 4 s, so a shot that aged during the
    // pause would be gone.
    world.steps(50, kDt);
    EXPECT_NEAR(shot->transform()->position().x, 4, 1e-3f) << "a paused run neither moves nor ages it";
    EXPECT_NEAR(shot->lifeLeft, 3.5f, 1e-4f);
    clock->resume();
    // Six more steps make 1.1 s of flight, which at 8 units a second would reach 8.8; a value of 8
    // shows that the shot stops at its target.
    world.steps(6, kDt);
    EXPECT_NEAR(shot->transform()->position().x, 8, 1e-4f) << "lands on the target after about a second";
    EXPECT_TRUE(shot->gameObject()->activeSelf());
    // This brings the running time to 4.1 s, just past the life of 4 s.
    world.steps(30, kDt);
    EXPECT_FALSE(shot->gameObject()->activeSelf()) << "switched off after 4 s";
    EXPECT_EQ(shot->transform()->localPosition(), Vec3{});
    EXPECT_EQ(shot->lifeLeft, 0);
}

TEST_F(SpellKit, ShotsWithoutAnOwnerOrLifeTimeStayPut) {
    auto* still = make<SpellProjectile>("Still", {1, 1, 0});
    // The target differs from the start, so the zero direction comes from the shot itself and not
    // from a distance of zero.
    still->setData(nullptr, 0, {5, 5, 0});
    EXPECT_FALSE(still->isCrit);
    EXPECT_EQ(still->penetrationLeft, 0);
    EXPECT_EQ(still->direction, Vec3{});
    world.steps(10, kDt);
    EXPECT_EQ(still->transform()->position(), (Vec3{1, 1, 0}));

    auto* noCrit = make<ProjectileHero>("NoCrit");
    // Start and target are both the origin. A vector of length zero has no direction to normalise,
    // and the shot must end up with zero instead of NaN.
    noCrit->setData(owner(0.f, 0), 0, {0, 0, 0});
    EXPECT_FALSE(noCrit->isCrit);
    EXPECT_EQ(noCrit->direction, Vec3{}) << "already at its target";
}

TEST_F(SpellKit, ExplosionSensorComesOnAfterItsDelayForThreeTicks) {
    auto* boom = make<TimedExplosion>("Boom");
    auto* sensor = world.create("Sensor", boom->transform());
    sensor->setActive(false);
    boom->colliderTrigger = sensor;
    boom->collisionDelayOffset = 0.5f;
    // The second round repeats the first on the same object, so a timer or tick count left over
    // from the first use would shift the recorded ticks.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use == 0 ? "first use" : "reused from the pool");
        boom->gameObject()->setActive(true);
        boom->setData(nullptr, 0, {});
        std::vector<int> onTicks;
        for (int tick = 1; tick <= 12; ++tick) {
            // Sums of 0.125 are exact in binary, so the delay of 0.5 s is met precisely on tick 4
            // with no rounding to push it to tick 5.
            world.step(0.125f);
            if (sensor->activeSelf()) onTicks.push_back(tick);
        }
        EXPECT_EQ(onTicks, (std::vector<int>{4, 5, 6})) << "on at 0.5 s, off three ticks later";
        boom->returnToPool();
        world.step(0.125f);
    }
}

TEST_F(SpellKit, ExplosionFollowsTheGameSpeed) {
    auto* boom = make<TimedExplosion>("Boom");
    auto* skeleton = boom->gameObject()->addComponent<Engine::SkeletonAnimation>();
    skeleton->addAnimation("burst", 1.f);
    boom->spineExplosion = skeleton;
    boom->animPlay = {"burst", 1.5f};
    boom->playAnimtion();
    ASSERT_NE(skeleton->current(0), nullptr);
    EXPECT_EQ(skeleton->current(0)->animationName, "burst");
    EXPECT_FLOAT_EQ(skeleton->current(0)->timeScale, 1.5f);
    boom->animPlay = {"missing", 1};
    {
        // The claim lives until the end of this block and covers the one call that is meant to log
        // an error.
        Engine::Testing::ExpectError claim(world, "missing");
        boom->playAnimtion();
    }
    EXPECT_TRUE(world.logged("missing"));

    BattleSession::setTimeScale(2.f);
    boom->setData(nullptr, 0, {});
    world.step(kDt);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 2.f);
    // The time scale is a static setting that outlives the case, and this fixture has no teardown
    // to restore it.
    BattleSession::setTimeScale(1.f);
}

TEST_F(SpellKit, RotorsSpinOnTheGameClock) {
    auto* rotor = make<ProjectileRotor>("Rotor");
    rotor->rotateVector = {0, 0, 90};
    auto* listed = world.create("Blade");
    auto* list = make<ListProjectileRotor>("Rotors");
    list->rotationSpace = RotationSpace::World;
    // Rates are degrees per second: one second at -45 reads as 315, because zAngle gives the angle
    // as a positive turn.
    list->listRotor = {Rotor{listed->transform(), {0, 0, -45}}};
    world.steps(10, kDt);
    EXPECT_NEAR(rotor->transform()->rotation().zAngle(), 90, 1e-2f);
    EXPECT_NEAR(listed->transform()->rotation().zAngle(), 315, 1e-2f);
    clock->pause();
    world.steps(10, kDt);
    EXPECT_NEAR(rotor->transform()->rotation().zAngle(), 90, 1e-2f);

    rotor->setEnabled(false);
    clock->resume();
    world.steps(10, kDt);
    EXPECT_NEAR(rotor->transform()->rotation().zAngle(), 90, 1e-2f) << "a disabled rotor leaves the tick list";
    // The list rotor keeps its entry on the clock, so exactly one is left of the two.
    EXPECT_EQ(clock->listedCount(), 1u);
}

TEST_F(SpellKit, FollowerStaysOverItsTargetWithinItsBounds) {
    auto* target = world.create("Target");
    auto* follower = make<ObjectFollower2D>("Follower", {0, 0, -10});
    follower->offset = {0, 1};
    follower->boundX = 3;
    follower->boundY = 5;
    follower->setTarget(target->transform());
    // The follower takes x = 2 + 0 and y = 2 + 1 from target and offset but keeps its own z of
    // -10. The later target at (-9, 9) gives -9 and 10, held to -3 and 5 by the bounds.
    target->transform()->setPosition({2, 2, 7});
    world.step();
    EXPECT_EQ(follower->transform()->position(), (Vec3{2, 3, -10}));
    target->transform()->setPosition({-9, 9, 0});
    world.step();
    EXPECT_EQ(follower->transform()->position(), (Vec3{-3, 5, -10}));
    auto* unbounded = make<ObjectFollower2D>("Unbounded", {0, 0, -10});
    unbounded->setTarget(target->transform());
    world.step();
    EXPECT_EQ(unbounded->transform()->position(), (Vec3{-9, 9, -10})) << "no drag limits set: no bounds";
    // A follower whose target is destroyed must stay where it last was.
    Engine::destroy(target);
    world.steps(2);
    EXPECT_EQ(follower->transform()->position(), (Vec3{-3, 5, -10}));
}

TEST_F(SpellKit, OnABoardTheFollowerTakesTheCameraDragLimitsAsItsBounds) {
    auto* drag = world.create("Dragging")->addComponent<MetaMapDragging>();
    drag->setLimit(4, 6, -1, 1);
    world.step();
    auto* target = world.create("Target");
    target->transform()->setPosition({-20, 20, 0});
    auto* follower = make<ObjectFollower2D>("Follower", {0, 0, -10});
    follower->setTarget(target->transform());
    world.step();
    EXPECT_EQ(follower->boundX, 4.f) << "the upward limit";
    EXPECT_EQ(follower->boundY, 6.f) << "the downward limit";
    // The target at (-20, 20) is held to -4 and 6, so each bound works on both sides of zero.
    EXPECT_EQ(follower->transform()->position(), (Vec3{-4, 6, -10}));
}

TEST_F(SpellKit, JoystickFrontSwitchesBetweenStickAndDragReceiver) {
    auto* cam = world.create("Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Engine::Camera>();
    auto* front = make<JoystickMainPlayer>("Joystick");
    auto* stick = world.create("Stick")->addComponent<Engine::VirtualJoystick>();
    front->joystick = stick;
    front->dragReceiver = world.create("DragReceiver");
    auto* hero = world.create("Hero");

    front->init(hero->transform());
    EXPECT_TRUE(stick->gameObject()->activeSelf());
    EXPECT_FALSE(front->dragReceiver->activeSelf());
    auto* follower = cam->getComponent<ObjectFollower2D>();
    ASSERT_NE(follower, nullptr);
    // A second init must find the follower that the first one put on the camera; two of them would
    // both move it.
    front->init(hero->transform());
    EXPECT_EQ(cam->getComponentsInChildren<ObjectFollower2D>().size(), 1u) << "the existing follower is reused";
    EXPECT_EQ(front->getDirectionNomalized(), Engine::Vec2{});

    front->setUiDragging();
    world.step();
    EXPECT_FALSE(stick->gameObject()->activeSelf());
    EXPECT_TRUE(front->dragReceiver->activeSelf());
    EXPECT_EQ(cam->getComponent<ObjectFollower2D>(), nullptr);
}

TEST_F(SpellKit, WallHolderIsTheLastCreatedAndBonusesSum) {
    auto* first = make<ReflectionWallHolder>("Walls1");
    auto* second = make<ReflectionWallHolder>("Walls2");
    EXPECT_EQ(ReflectionWallHolder::instance(), second);
    // The first holder still exists, yet instance becomes null: there is no falling back to an
    // earlier holder.
    Engine::destroy(second->gameObject());
    world.step();
    EXPECT_EQ(ReflectionWallHolder::instance(), nullptr);
    (void)first;
    auto* wall = make<ReflectionWall>("Top", {1.5f, 4, 0});
    EXPECT_FLOAT_EQ(wall->posX(), 1.5f);
    EXPECT_FLOAT_EQ(wall->posY(), 4);

    SpellClassBuff buff;
    buff.update(SpellClass::Meat, 0.25f);
    // Both amounts are exact in binary and cancel to exactly 0, which then counts the same as a
    // class that was never given a bonus.
    buff.update(SpellClass::Meat, -0.25f);
    EXPECT_FALSE(buff.hasValuedBuff(SpellClass::Meat)) << "bonuses that add up to 0";
    EXPECT_FALSE(buff.hasValuedBuff(SpellClass::Seafood));
    SpellClassBuff more;
    more.update(SpellClass::Seafood, 0.5f);
    buff.addBuff(more);
    buff.addBuff(more);
    EXPECT_FLOAT_EQ(buff.values[SpellClass::Seafood], 1.f);

    VitalBonus vital;
    vital.updateHpValue(10);
    vital.updateSpValue(2);
    vital.updateDamageReduction(0.1f);
    VitalBonus total;
    total.stack(vital);
    total.stack(vital);
    EXPECT_FLOAT_EQ(total.hp, 20);
    EXPECT_FLOAT_EQ(total.sp, 4);
    EXPECT_FLOAT_EQ(total.damageReduction, 0.2f);
}

TEST_F(SpellKit, ItemModelIdlesAttacksOnceAndReturnsToIdle) {
    auto* item = make<ItemModel>("Item");
    auto* skeleton = item->gameObject()->addComponent<Engine::SkeletonAnimation>();
    skeleton->addAnimation("idle", 1.f);
    skeleton->addAnimation("attack", 0.5f);
    item->skeletonAnimation = skeleton;
    item->animIdle = {"idle", 1.f};
    item->animAttack = {"attack", 2.f};

    item->playAnimIdle();
    ASSERT_NE(skeleton->current(0), nullptr);
    EXPECT_EQ(skeleton->current(0)->animationName, "idle");
    EXPECT_TRUE(skeleton->current(0)->loop);

    item->playAnimAttack({});
    EXPECT_EQ(skeleton->current(0)->animationName, "attack");
    EXPECT_FLOAT_EQ(skeleton->current(0)->timeScale, 2.f);
    // Checked with ASSERT because the next lines index the first queued entry.
    ASSERT_EQ(skeleton->queued(0).size(), 1u);
    EXPECT_EQ(skeleton->queued(0)[0]->animationName, "idle");
    EXPECT_TRUE(skeleton->queued(0)[0]->loop);

    // The item keeps the scale itself and also hands it to its skeleton.
    item->setTimeScale(0.5f);
    EXPECT_FLOAT_EQ(item->timeScale, 0.5f);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 0.5f);

    item->animIdle = {"missing", 1.f};
    Engine::Testing::ExpectError claim(world, "missing");
    item->playAnimIdle();
    EXPECT_TRUE(world.logged("missing"));
}
