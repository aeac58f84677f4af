/*
 * Exercises a seeded particle effect in two ways: jumping straight to a time with simulate, which
 * leaves it paused, and playing it through world steps. The tests compare both routes particle by
 * particle, then cover the end of a one-shot, stop against clear, and the draw commands made from
 * the live dots. The tests share a fixture that sets up small, short effects, and much of the
 * checking relies on the particle list and the draw list having the same order.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/ParticleStandIn.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {

class RenderParticleStandInTest : public ::testing::Test {
protected:
    // The short times keep the sums easy: emission lasts 1 second per cycle and a dot 0.45, so a
    // one-shot is over after about 1.45 seconds.
    ParticleStandIn* effect(bool loop = true, uint32_t seed = 7) {
        auto* p = world.create("fx")->addComponent<ParticleStandIn>();
        p->setLoop(loop);
        p->setSeed(seed);
        p->setDuration(1);
        p->setMaxParticles(10);
        p->setStartLifetime(0.45f);
        return p;
    }
    static void expectSame(const std::vector<ParticleStandIn::Particle>& a, const std::vector<ParticleStandIn::Particle>& b,
                           float tolerance = 1e-5f) {
        // A fatal check, because the loop indexes b by the size of a. It leaves only this helper,
        // and the calling test carries on.
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(a[i].position.x, b[i].position.x, tolerance);
            EXPECT_NEAR(a[i].position.y, b[i].position.y, tolerance);
            EXPECT_NEAR(a[i].size, b[i].size, tolerance);
            EXPECT_NEAR(a[i].color.a, b[i].color.a, tolerance);
            EXPECT_EQ(a[i].color.r, b[i].color.r);
        }
    }
    TestWorld world;
};

TEST_F(RenderParticleStandInTest, SimulatingToATimeIsDeterministic) {
    ParticleStandIn* a = effect();
    ParticleStandIn* b = effect();
    // The times cover the very start, the first cycle, the second, and one after twelve full
    // cycles. Even at 0 there must be a dot, so emission starts at once.
    for (float t : {0.f, 0.33f, 1.7f, 12.25f}) {
        a->simulate(t);
        b->simulate(5);
        b->simulate(t); // whatever came before, the state is that of time t
        EXPECT_FALSE(a->isPlaying());
        expectSame(a->particles(), b->particles());
        EXPECT_FALSE(a->particles().empty()) << t;
    }
    ParticleStandIn* reseeded = effect(true, 8);
    reseeded->simulate(1.7f);
    // The loop left this effect at 12.25, so it is moved to the time of the reseeded one. The seed
    // may change where dots are but not how many there are.
    a->simulate(1.7f);
    ASSERT_EQ(a->particles().size(), reseeded->particles().size());
    EXPECT_NE(a->particles()[0].position.x, reseeded->particles()[0].position.x);
}

TEST_F(RenderParticleStandInTest, PlayingMatchesSimulatingAndFollowsTheSpeed) {
    ParticleStandIn* played = effect();
    ParticleStandIn* fast = effect();
    fast->setSimulationSpeed(2);
    EXPECT_TRUE(played->isPlaying()); // plays on awake
    world.steps(6, 0.1f);
    EXPECT_NEAR(played->time(), 0.6f, 1e-4f);
    // Twice the speed gives 6 * 0.1 * 2 = 1.2, which is past the duration of 1, so time keeps
    // counting across loops instead of wrapping.
    EXPECT_NEAR(fast->time(), 1.2f, 1e-4f);
    ParticleStandIn* reference = effect();
    reference->simulate(0.6f);
    // The tolerance is wider here because six added steps of 0.1 do not sum to exactly 0.6 in
    // floating point.
    expectSame(played->particles(), reference->particles(), 1e-4f);

    played->simulate(0.3f); // paused there
    world.steps(3, 0.1f);
    EXPECT_FLOAT_EQ(played->time(), 0.3f);
    played->play(); // resumes from the simulated time
    world.step(0.1f);
    EXPECT_NEAR(played->time(), 0.4f, 1e-5f);
}

TEST_F(RenderParticleStandInTest, OneShotEndsStopLetsDotsDieClearRemovesThem) {
    ParticleStandIn* once = effect(false);
    world.steps(16, 0.1f); // past duration + lifetime
    EXPECT_FALSE(once->isPlaying());
    EXPECT_FALSE(once->isAlive());
    once->play(); // a finished effect starts over
    EXPECT_TRUE(once->isPlaying());
    EXPECT_FLOAT_EQ(once->time(), 0);

    ParticleStandIn* looping = effect();
    looping->simulate(2.3f);
    looping->play();
    size_t before = looping->particles().size();
    ASSERT_GT(before, 0u);
    looping->stop();
    EXPECT_FALSE(looping->isPlaying());
    EXPECT_EQ(looping->particles().size(), before); // live dots stay
    // Emission has ended, so the count can only fall: dots already older than 0.25 seconds pass
    // their 0.45 lifetime in this step.
    world.step(0.2f);
    EXPECT_LT(looping->particles().size(), before); // ...age, and no new ones come
    // Together the two steps make 0.7 seconds, longer than the start lifetime, so even the
    // youngest dot is gone.
    world.step(0.5f);
    EXPECT_FALSE(looping->isAlive());

    ParticleStandIn* cleared = effect();
    cleared->simulate(3.1f);
    cleared->play();
    // Unlike stop, this empties the list but leaves the effect playing, so new dots appear in the
    // next step.
    cleared->clear();
    EXPECT_FALSE(cleared->isAlive());
    world.step(0.25f);
    EXPECT_TRUE(cleared->isAlive()); // still emitting
}

TEST_F(RenderParticleStandInTest, DrawsSmallDotsAtTheirPlaces) {
    world.create("Camera")->addComponent<Camera>();
    ParticleStandIn* p = effect();
    p->transform()->setPosition({1, 1, 0});
    p->simulate(0.5f);
    // The effect is paused by simulate, so this step draws the frame without ageing the dots, and
    // the list read afterwards still matches the commands.
    world.step();
    const auto& cmds = world.engine().drawList().commands();
    auto dots = p->particles();
    ASSERT_EQ(cmds.size(), dots.size());
    for (size_t i = 0; i < dots.size(); ++i) {
        EXPECT_EQ(cmds[i].kind, DrawCommand::Kind::Sprite);
        // World x = 0 lands on pixel 540 and one unit spans 192 pixels, so a dot at x = 1 is
        // centred on 732.
        EXPECT_NEAR(cmds[i].rect.center().x, 540 + dots[i].position.x * 192, 1e-2f);
        EXPECT_NEAR(cmds[i].rect.width, dots[i].size * 192, 1e-3f);
        // Positions are in world space, so distance is taken from the effect's own place. With a
        // lifetime of 0.45, a dot may travel at most 0.585 times the start speed.
        EXPECT_LT(Vec3::distance(dots[i].position, {1, 1, 0}), p->startSpeed() * 1.3f * p->startLifetime() + 1e-3f);
    }
}

} // namespace

namespace {

// What the frame draws is the live dots, one each, where the camera sees them.
TEST_F(RenderParticleStandInTest, DrawsEachLiveDotOnce) {
    GameObject* cam = world.create("camera");
    cam->setTag("MainCamera");
    auto* camera = cam->addComponent<Camera>();
    camera->setOrthographicSize(5);
    ParticleStandIn* p = effect();
    for (float t : {0.f, 0.2f, 0.9f}) {
        SCOPED_TRACE(t);
        p->simulate(t);
        DrawList frame;
        // Rendering into a list of its own needs no world step, and a fresh list per time keeps
        // earlier dots out of the count.
        p->render(frame, camera);
        const std::vector<ParticleStandIn::Particle> dots = p->particles();
        ASSERT_EQ(frame.size(), dots.size());
        EXPECT_EQ(p->isAlive(), !dots.empty());
        for (size_t i = 0; i < dots.size(); ++i) {
            const Vec2 at = camera->worldToScreen(dots[i].position);
            EXPECT_NEAR(frame.commands()[i].rect.center().x, at.x, 1e-3f);
            EXPECT_NEAR(frame.commands()[i].rect.center().y, at.y, 1e-3f);
        }
    }
}

} // namespace
