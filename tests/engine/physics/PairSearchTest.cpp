#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>

#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/TestSupport.h"

namespace Keldo::Engine {
namespace {

using namespace PhysicsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kBullet = 10;
constexpr int kFoe = 11;

// Bullets bunched on one spot, on a layer that ignores itself, over a foe on another layer.
class BunchedPairs : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsLayers::defineLayer(kBullet, "bullet");
        PhysicsLayers::defineLayer(kFoe, "foe");
        PhysicsLayers::ignoreLayerCollision(kBullet, kBullet);
        for (int i = 0; i < kBullets; ++i) {
            GameObject* b = circle("b" + std::to_string(i), {0.01f * float(i), 0}, 0.2f, true);
            b->setLayer(kBullet);
            bullets.push_back(b);
        }
        foe = box("foe", {0, 0}, {1, 1});
        foe->setLayer(kFoe);
    }
    static constexpr int kBullets = 12;
    std::vector<GameObject*> bullets;
    GameObject* foe = nullptr;

    size_t countOf(const std::vector<std::string>& log, const std::string& part) {
        return size_t(std::count_if(log.begin(), log.end(),
                                    [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
};

TEST_F(BunchedPairs, ALayerIgnoringItselfStillMeetsTheOthers) {
    world.step();
    std::vector<std::string> log = take();
    EXPECT_EQ(log.size(), 2u * kBullets) << "each bullet and the foe, both sides";
    EXPECT_EQ(countOf(log, "foe trigger+ b"), size_t(kBullets));
    EXPECT_EQ(countOf(log, "trigger+ foe"), size_t(kBullets));

    // The foe's layer stops meeting the bullets: those touching stay so until they part.
    PhysicsLayers::ignoreLayerCollision(kBullet, kFoe);
    world.steps(2);
    EXPECT_THAT(take(), IsEmpty());
    foe->transform()->setPosition({9, 0, 0});
    world.step();
    EXPECT_EQ(countOf(take(), "foe trigger- b"), size_t(kBullets));
    foe->transform()->setPosition({0, 0, 0});
    world.step();
    EXPECT_THAT(take(), IsEmpty()) << "a new meeting obeys the changed matrix";

    // The bullets stop ignoring each other: every pair of them meets at the next step.
    PhysicsLayers::ignoreLayerCollision(kBullet, kBullet, false);
    world.step();
    EXPECT_EQ(take().size(), size_t(kBullets * (kBullets - 1)));
}

TEST_F(BunchedPairs, ACollidersLayerIsReadWhenItsPairsFirstMeet) {
    world.step();
    take();
    // Moved onto the bullets' own layer while touching them all: nothing new, nothing lost.
    foe->setLayer(kBullet);
    world.step();
    EXPECT_THAT(take(), IsEmpty());
    foe->transform()->setPosition({9, 0, 0});
    world.step();
    EXPECT_EQ(take().size(), 2u * kBullets);
    foe->transform()->setPosition({0, 0, 0});
    world.step();
    EXPECT_THAT(take(), IsEmpty()) << "now one of them: ignored";
    // A layer out of the table's range meets every layer.
    foe->setLayer(40);
    world.step();
    EXPECT_EQ(take().size(), 2u * kBullets);
}

TEST_F(BunchedPairs, SwitchedOffOrDestroyedBulletsLeaveAtOnceAndComeBackFresh) {
    world.step();
    take();
    bullets[0]->getComponent<Collider2D>()->setEnabled(false);
    EXPECT_THAT(take(), ElementsAre("b0 trigger- foe", "foe trigger- b0"));
    destroy(bullets[1]);
    EXPECT_THAT(take(), ElementsAre("foe trigger- b1"));
    world.steps(2);
    EXPECT_THAT(take(), IsEmpty());
    bullets[0]->getComponent<Collider2D>()->setEnabled(true);
    world.step();
    EXPECT_THAT(take(), ElementsAre("b0 trigger+ foe", "foe trigger+ b0"));
}

// What a pair search must report: every pair of colliders that overlap, of two layers that meet
// when the pair starts touching, told once each way on entering and on leaving. A model of
// circles on a grid (so no pair is near touching) follows random moves, layer changes, matrix
// changes, trigger changes and colliders switched off and on, and is compared at every step.
TEST_F(PhysicsFixture, EveryStepReportsTheTouchingPairsAFreshSearchWouldFind) {
    constexpr int kCount = 36;
    constexpr float kRadius = 0.3f; // centres 0.5 apart touch, 0.71 or more apart do not
    const int layers[] = {0, 8, 9, 40};
    PhysicsLayers::defineLayer(8, "a");
    PhysicsLayers::defineLayer(9, "b");
    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    struct Body {
        GameObject* object;
        Vec2 at;
        int layer;
        bool trigger;
        bool on;
    };
    std::vector<Body> bodies;
    for (int i = 0; i < kCount; ++i) {
        Vec2 at{0.5f * float(next(10)), 0.5f * float(next(10))};
        Body b{circle("c" + std::to_string(100 + i), at, kRadius, next(3) == 0), at, layers[next(4)], false, true};
        b.trigger = b.object->getComponent<Collider2D>()->isTrigger();
        b.object->setLayer(b.layer);
        bodies.push_back(b);
    }
    auto meets = [](int a, int b) {
        auto inTable = [](int l) { return l >= 0 && l < PhysicsLayers::kCount; };
        return !inTable(a) || !inTable(b) || !PhysicsLayers::getIgnoreLayerCollision(a, b);
    };
    using Key = std::tuple<std::string, std::string, bool>; // names in order, trigger
    std::set<Key> expected, told;
    auto keyOf = [](const std::string& a, const std::string& b, bool trigger) {
        return a < b ? Key{a, b, trigger} : Key{b, a, trigger};
    };
    // Applies the frame's events; each must come from both sides and change what was told.
    auto hear = [&](int frame) {
        std::vector<std::string> log = take();
        std::multiset<std::string> lines(log.begin(), log.end());
        for (const std::string& line : log) {
            std::istringstream in(line);
            std::string self, event, other;
            in >> self >> event >> other;
            ASSERT_EQ(lines.count(other + " " + event + " " + self), 1u) << line << " at frame " << frame;
            if (self > other) continue;
            Key key = keyOf(self, other, event.rfind("trigger", 0) == 0);
            if (event.back() == '+')
                ASSERT_TRUE(told.insert(key).second) << line << " told twice, frame " << frame;
            else
                ASSERT_EQ(told.erase(key), 1u) << line << " never entered, frame " << frame;
        }
    };
    auto model = [&] {
        std::set<Key> now;
        for (size_t i = 0; i < bodies.size(); ++i)
            for (size_t j = i + 1; j < bodies.size(); ++j) {
                const Body &a = bodies[i], &b = bodies[j];
                if (!a.on || !b.on) continue;
                float dx = a.at.x - b.at.x, dy = a.at.y - b.at.y;
                if (std::sqrt(dx * dx + dy * dy) >= 2 * kRadius) continue;
                Key key = keyOf(a.object->name(), b.object->name(), a.trigger || b.trigger);
                if (expected.count(key) || meets(a.layer, b.layer)) now.insert(key);
            }
        expected = now;
    };

    world.step();
    model();
    ASSERT_NO_FATAL_FAILURE(hear(0));
    ASSERT_EQ(told, expected);
    ASSERT_FALSE(expected.empty());
    for (int frame = 1; frame <= 150; ++frame) {
        for (Body& b : bodies) {
            switch (next(12)) {
            case 0:
            case 1:
            case 2:
                b.at = {0.5f * float(next(10)), 0.5f * float(next(10))};
                b.object->transform()->setPosition(b.at);
                break;
            case 3:
                b.layer = layers[next(4)];
                b.object->setLayer(b.layer);
                break;
            case 4:
                if (next(4) == 0) {
                    b.trigger = !b.trigger;
                    b.object->getComponent<Collider2D>()->setTrigger(b.trigger);
                }
                break;
            case 5:
                if (next(3) == 0) {
                    b.on = !b.on;
                    b.object->getComponent<Collider2D>()->setEnabled(b.on);
                    if (!b.on)
                        for (auto it = expected.begin(); it != expected.end();)
                            it = std::get<0>(*it) == b.object->name() || std::get<1>(*it) == b.object->name()
                                     ? expected.erase(it)
                                     : std::next(it);
                }
                break;
            default: break;
            }
        }
        if (frame % 10 == 0) {
            int a = layers[next(3)], b = layers[next(3)];
            PhysicsLayers::ignoreLayerCollision(a, b, !PhysicsLayers::getIgnoreLayerCollision(a, b));
        }
        world.step();
        model();
        ASSERT_NO_FATAL_FAILURE(hear(frame));
        ASSERT_EQ(told, expected) << "frame " << frame;
    }
}

// Two trigger circles meet exactly when Box2D's own overlap test says so, however near touching:
// pairs set around the sum of their radii by steps of a tenth of a micron, with offsets.
TEST_F(PhysicsFixture, TriggerCirclesMeetWhereBox2DsOverlapTestSaysTheyDo) {
    uint32_t seed = 99;
    auto unit = [&] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    std::set<std::string> expected;
    int near = 0;
    for (int i = 0; i < 400; ++i) {
        const float ra = 0.1f + unit(), rb = 0.1f + unit();
        const Vec2 oa{unit() - 0.5f, unit() - 0.5f}, ob{unit() - 0.5f, unit() - 0.5f};
        const float gap = float(i % 41 - 20) * 1e-7f;
        const float reach = ra + rb + gap;
        // Far from the origin too, where a float's step is coarse; and every fifth pair along x
        // near x = 0, where the step is fine and the two shapes' boxes only just meet.
        const bool alongX = i % 5 == 0;
        const Vec2 base = alongX ? Vec2{0, -40.f * float(1 + i / 5)} : Vec2{40.f * float(i % 20), 40.f * float(i / 20)};
        const Vec2 centreA{base.x + oa.x, base.y + oa.y};
        const float turn = alongX ? (i / 5 % 2 ? 3.14159265f : 0.f) : unit() * 6.2831853f;
        const Vec2 centreB = alongX ? Vec2{centreA.x + (i / 5 % 2 ? -reach : reach), centreA.y}
                                    : Vec2{centreA.x + reach * std::cos(turn), centreA.y + reach * std::sin(turn)};
        GameObject* a = circle("a" + std::to_string(i), {centreA.x - oa.x, centreA.y - oa.y}, ra, true);
        GameObject* b = circle("b" + std::to_string(i), {centreB.x - ob.x, centreB.y - ob.y}, rb, true);
        a->getComponent<Collider2D>()->setOffset(oa);
        b->getComponent<Collider2D>()->setOffset(ob);

        b2CircleShape sa, sb;
        sa.m_radius = ra;
        sa.m_p.Set(oa.x, oa.y);
        sb.m_radius = rb;
        sb.m_p.Set(ob.x, ob.y);
        const Vec3 pa = a->transform()->position(), pb = b->transform()->position();
        b2Transform xa(b2Vec2(pa.x, pa.y), b2Rot(0)), xb(b2Vec2(pb.x, pb.y), b2Rot(0));
        if (b2TestOverlap(&sa, 0, &sb, 0, xa, xb)) expected.insert(a->name() + " trigger+ " + b->name());
        near += std::fabs(gap) <= 1e-6f;
    }
    world.step();
    std::set<std::string> entered;
    for (const std::string& line : take())
        if (line[0] == 'a') entered.insert(line);
    for (const std::string& e : expected) EXPECT_TRUE(entered.count(e)) << "missed: " << e;
    for (const std::string& e : entered) EXPECT_TRUE(expected.count(e)) << "not overlapping: " << e;
    EXPECT_GT(expected.size(), 60u);
    EXPECT_LT(expected.size(), 340u) << "both sides of the edge are tried";
    EXPECT_GT(near, 150);
}

// A collider stands where its transform's world values put it: moving, turning or scaling an
// ancestor moves it for the queries at once and for the contacts at the next step.
TEST_F(PhysicsFixture, AColliderFollowsWhatItsAncestorsDo) {
    GameObject* holder = world.create("holder");
    GameObject* zone = box("zone", {0, 0}, {1, 1}, true);
    zone->transform()->setParent(holder->transform());
    zone->transform()->setLocalPosition({2, 0, 0});
    circle("probe", {0.4f, 3}, 0.2f);
    PhysicsWorld& physics = PhysicsWorld::instance();
    world.step();
    EXPECT_THAT(take(), IsEmpty());
    struct Case {
        const char* what;
        std::function<void(Transform*)> change;
        Vec2 inside, outside;
    } cases[] = {
        {"moved",
         [](Transform* t) {
             t->setPosition({1, 0, 0});
         },
         {3, 0},
         {2, 0}},
        {"turned", [](Transform* t) { t->setRotation(Quat::fromZ(90)); }, {1, 2}, {3, 0}},
        {"scaled",
         [](Transform* t) {
             t->setLocalScale({1.5f, 1.5f, 1});
         },
         {1, 3},
         {1, 2}},
    };
    for (const Case& c : cases) {
        c.change(holder->transform());
        EXPECT_EQ(physics.overlapPoint(c.inside), zone->getComponent<Collider2D>()) << c.what;
        EXPECT_EQ(physics.overlapPoint(c.outside), nullptr) << c.what;
    }
    world.step();
    EXPECT_THAT(take(), ElementsAre("probe trigger+ zone", "zone trigger+ probe")) << "now over the probe";
}

// Physics moves only what has a dynamic rigidbody; the rest meet through the same search
// whether or not one is around, and a body switching between the two loses no contact.
TEST_F(PhysicsFixture, BodiesSwitchingBetweenDynamicAndTransformDrivenKeepTheirContacts) {
    GameObject* zone = box("zone", {0, 0}, {4, 4}, true);
    GameObject* ball = circle("ball", {0, 0});
    auto* rb = ball->addComponent<Rigidbody2D>();
    rb->setGravityScale(0);
    world.step();
    EXPECT_THAT(take(), ElementsAre("ball trigger+ zone", "zone trigger+ ball"));

    rb->setBodyType(Rigidbody2D::BodyType::Dynamic);
    world.steps(2);
    EXPECT_THAT(take(), IsEmpty()) << "now moved by physics, still inside";
    GameObject* other = circle("other", {1, 1.5f}, 0.5f, true);
    world.step();
    EXPECT_THAT(take(), ElementsAre("other trigger+ zone", "zone trigger+ other")) << "told once, not by both searches";

    rb->setBodyType(Rigidbody2D::BodyType::Kinematic);
    world.steps(2);
    EXPECT_THAT(take(), IsEmpty());
    rb->setBodyType(Rigidbody2D::BodyType::Dynamic);
    rb->setVelocity({30, 0});
    world.steps(30);
    EXPECT_THAT(take(), ElementsAre("ball trigger- zone", "zone trigger- ball")) << "flown out of the zone";
    EXPECT_GT(ball->transform()->position().x, 3.f);

    destroy(ball); // the last dynamic body: the others are no longer Box2D's
    world.step();
    take();
    other->transform()->setPosition({9, 0, 0});
    world.step();
    EXPECT_THAT(take(), ElementsAre("other trigger- zone", "zone trigger- other"));
    other->transform()->setPosition({zone->transform()->position().x, 0, 0});
    world.step();
    EXPECT_THAT(take(), ElementsAre("other trigger+ zone", "zone trigger+ other"));
}

} // namespace
} // namespace Keldo::Engine
