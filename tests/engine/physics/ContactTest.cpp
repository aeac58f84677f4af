/*
 * Checks which contact events colliders report, to whom and when, as objects are moved, reshaped,
 * switched, destroyed, copied or put on other layers. Tests place boxes and circles through the
 * fixture, step the world and compare the strings that take() hands over, such as "mover trigger+
 * zone" for an enter heard by the mover; "-" marks an exit. take() also empties the list, so a
 * bare call drops events that the next check should not see. Enters wait for a physics step, while
 * switching off or destroying reports exits at once. The expected lists are written in
 * alphabetical order.
 */
#include <gmock/gmock.h>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/TestSupport.h"

namespace Keldo::Engine {
namespace {

using namespace PhysicsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Strings = std::vector<std::string>;

TEST_F(PhysicsFixture, TriggersReportEnterAndExitAsTransformsMoveThem) {
    box("zone", {0, 0}, {2, 2}, true);
    // The zone reaches from -1 to 1 and the circle's radius is 0.5, so x = 5 is well outside and
    // 0.5 inside.
    GameObject* mover = circle("mover", {5, 0});
    world.step();
    EXPECT_THAT(take(), IsEmpty());

    mover->transform()->setPosition({0.5f, 0, 0});
    EXPECT_THAT(take(), IsEmpty()) << "nothing is reported before a step";
    world.step();
    EXPECT_THAT(take(), ElementsAre("mover trigger+ zone", "zone trigger+ mover"));

    mover->transform()->setPosition({-0.5f, 0.3f, 0});
    world.steps(3);
    EXPECT_THAT(take(), IsEmpty()) << "moving inside is not a new enter";

    mover->transform()->setPosition({5, 0, 0});
    world.step();
    EXPECT_THAT(take(), ElementsAre("mover trigger- zone", "zone trigger- mover"));
}

TEST_F(PhysicsFixture, SolidPairsCollideAndAnyTriggerMakesATriggerPair) {
    struct Case {
        bool aTrigger, bTrigger;
        Strings enter;
    } cases[] = {
        {false, false, {"a collision+ b", "b collision+ a"}},
        {true, false, {"a trigger+ b", "b trigger+ a"}},
        {true, true, {"a trigger+ b", "b trigger+ a"}},
    };
    for (const Case& c : cases) {
        // The box ends at x = 0.5 and the circle begins at 0.1, so each case starts with an
        // overlap of 0.4.
        GameObject* a = box("a", {0, 0}, {1, 1}, c.aTrigger);
        GameObject* b = circle("b", {0.6f, 0}, 0.5f, c.bTrigger);
        world.step();
        EXPECT_EQ(take(), c.enter) << c.aTrigger << c.bTrigger;
        EXPECT_NEAR(a->transform()->position().x, 0, 1e-6f) << "transform-driven bodies are never pushed";
        EXPECT_NEAR(b->transform()->position().x, 0.6f, 1e-6f);
        destroy(a);
        destroy(b);
        // Lets the pair go and drops its events, so the next case starts with an empty list.
        world.step();
        take();
    }
}

TEST_F(PhysicsFixture, StepsFollowScaledTime) {
    box("zone", {0, 0}, {2, 2}, true);
    GameObject* mover = circle("mover", {5, 0});
    world.step();
    Time::setTimeScale(0);
    mover->transform()->setPosition({0, 0, 0});
    // Frames go on, but none brings a physics step; the enters come with the first step after the
    // scale is back, one for each side.
    world.steps(5);
    EXPECT_THAT(take(), IsEmpty()) << "no step runs while time stands still";
    Time::setTimeScale(1);
    world.step();
    EXPECT_EQ(take().size(), 2u);
}

TEST_F(PhysicsFixture, ReshapingATouchingColliderReportsOnlyRealChanges) {
    GameObject* zone = box("zone", {0, 0}, {2, 2}, true);
    circle("mover", {1.2f, 0});
    world.step();
    take();

    // The zone's right edge moves from 1 to beyond 1.5, still past the mover's left edge at 0.7.
    zone->transform()->setLocalScale({1.5f, 1.5f, 1});
    zone->getComponent<BoxCollider2D>()->setOffset({0.1f, 0});
    world.steps(2);
    EXPECT_THAT(take(), IsEmpty()) << "still touching after the shape is remade";

    // Even with the offset the right edge is now at most 0.6, short of 0.7, so the contact ends.
    zone->transform()->setLocalScale({0.5f, 0.5f, 1});
    world.step();
    EXPECT_THAT(take(), ElementsAre("mover trigger- zone", "zone trigger- mover"));

    zone->transform()->setLocalScale({1, 1, 1});
    world.step();
    take();
    // A touching pair changes its kind by leaving as a trigger pair and entering as a solid one in
    // the same step, which makes four events.
    zone->getComponent<Collider2D>()->setTrigger(false);
    world.step();
    EXPECT_THAT(take(), ElementsAre("mover collision+ zone", "mover trigger- zone", "zone collision+ mover",
                                    "zone trigger- mover"));
}

TEST_F(PhysicsFixture, HandlersMayDestroyAndCreateObjectsInTheirCallIns) {
    GameObject* zone = box("zone", {0, 0}, {4, 4}, true);
    int made = 0;
    zone->getComponent<PhysicsTest::ContactRecorder>()->onEvent = [&](const std::string& e, Collider2D* other) {
        // Reacts to the intruder's enter alone. The spawned object enters the zone as well, and
        // without the name test it would be destroyed and replaced in its turn.
        if (e != "trigger+" || other->name() != "intruder") return;
        destroy(other->gameObject());
        // Created while the step's events are being reported, so its own enter comes with the next
        // step.
        GameObject* g = world.create("spawn" + std::to_string(made++));
        g->addComponent<CircleCollider2D>();
        g->addComponent<PhysicsTest::ContactRecorder>(&events);
    };
    // Silent itself: whether it hears its enter before the zone destroys it depends on pair order.
    destroy(circle("intruder", {0, 0})->getComponent<PhysicsTest::ContactRecorder>());
    // About 1.41 from the intruder with radii of 0.5 each, so the two circles do not touch and add
    // no events.
    circle("bystander", {1, 1});
    world.step();
    // The intruder's exit comes at once, when it is switched off inside the handler.
    EXPECT_THAT(take(), ElementsAre("bystander trigger+ zone", "zone trigger+ bystander", "zone trigger+ intruder",
                                    "zone trigger- intruder"));
    world.step();
    EXPECT_THAT(take(), ElementsAre("spawn0 trigger+ zone", "zone trigger+ spawn0"));
    world.steps(3);
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_EQ(made, 1);
}

TEST_F(PhysicsFixture, ATriggerSwitchedOnReportsWhatIsAlreadyInside) {
    // Three ways for a zone to appear over objects that are already there; the events must be the
    // same.
    enum class How { EnableCollider, ActivateObject, Create };
    for (How how : {How::EnableCollider, How::ActivateObject, How::Create}) {
        GameObject* a = circle("a", {0.5f, 0});
        GameObject* b = box("b", {-0.5f, 0.5f});
        GameObject* zone = nullptr;
        if (how != How::Create) {
            zone = box("zone", {0, 0}, {3, 3}, true);
            if (how == How::EnableCollider) zone->getComponent<Collider2D>()->setEnabled(false);
            else zone->setActive(false);
        }
        world.step();
        // Drops anything a and b have reported about each other, which leaves the zone's events
        // for the check.
        take();

        if (how == How::EnableCollider) zone->getComponent<Collider2D>()->setEnabled(true);
        else if (how == How::ActivateObject) zone->setActive(true);
        else zone = box("zone", {0, 0}, {3, 3}, true);
        world.step();
        EXPECT_THAT(take(), ElementsAre("a trigger+ zone", "b trigger+ zone", "zone trigger+ a", "zone trigger+ b"))
            << static_cast<int>(how);
        for (GameObject* g : {a, b, zone}) destroy(g);
        world.step();
        take();
    }
}

TEST_F(PhysicsFixture, SwitchingAColliderOffReportsExitsToBothSidesAtOnce) {
    GameObject* zone = box("zone", {0, 0}, {2, 2}, true);
    GameObject* mover = circle("mover", {0, 0});
    world.step();
    take();

    // No step lies between this call and the check: switching off reports at once, while switching
    // on again waits for a step.
    mover->getComponent<Collider2D>()->setEnabled(false);
    EXPECT_THAT(take(), ElementsAre("mover trigger- zone", "zone trigger- mover"))
        << "the object stays active, so its own handlers hear the exit";
    world.step();
    EXPECT_THAT(take(), IsEmpty());

    mover->getComponent<Collider2D>()->setEnabled(true);
    world.step();
    EXPECT_THAT(take(), ElementsAre("mover trigger+ zone", "zone trigger+ mover"));

    zone->setActive(false);
    EXPECT_THAT(take(), ElementsAre("mover trigger- zone")) << "an inactive object hears nothing";
}

TEST_F(PhysicsFixture, DestroyingDuringAContactReportsExitAndNeverTouchesFreedObjects) {
    GameObject* zone = box("zone", {0, 0}, {2, 2}, true);
    GameObject* a = circle("a", {0, 0});
    GameObject* b = circle("b", {0.2f, 0});
    world.step();
    take();

    // a overlaps both others: the solid b hears a collision exit and the zone a trigger exit,
    // while a itself hears nothing.
    destroy(a);
    EXPECT_THAT(take(), ElementsAre("b collision- a", "zone trigger- a"));
    world.steps(2); // a is freed at the end of the first of these frames
    EXPECT_THAT(take(), IsEmpty());

    // A handler may destroy its own object inside its exit call-in.
    zone->getComponent<PhysicsTest::ContactRecorder>()->onEvent = [&](const std::string& e, Collider2D*) {
        if (e == "trigger-") destroy(zone);
    };
    // The zone's handler destroys it during these exits, yet both sides are reported, and no
    // second exit follows.
    b->transform()->setPosition({9, 0, 0});
    world.step();
    EXPECT_THAT(take(), ElementsAre("b trigger- zone", "zone trigger- b"));
    world.steps(2);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(PhysicsFixture, ACopyOfATemplateCarriesItsColliderSettings) {
    // Not placed in the world: the single event at the end shows that the template itself takes
    // part in no contact.
    auto original = GameObject::make("bullet");
    auto* shape = original->addComponent<CircleCollider2D>();
    shape->setRadius(0.25f);
    shape->setTrigger(true);
    // The circle covers x from 0.25 to 0.75 and meets the target at 0.55 to 0.65. A copy that lost
    // the offset would end at 0.25 and miss it.
    shape->setOffset({0.5f, 0});
    original->addComponent<PhysicsTest::ContactRecorder>(&events); // not copyable: left out
    box("target", {0.6f, 0}, {0.1f, 0.1f});
    GameObject* copy = GameObject::instantiate(*original);
    world.step();
    auto* copied = copy->getComponent<CircleCollider2D>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->isTrigger());
    EXPECT_FLOAT_EQ(copied->radius(), 0.25f);
    EXPECT_THAT(take(), ElementsAre("target trigger+ bullet"));
}

TEST_F(PhysicsFixture, TheLayerMatrixKeepsIgnoredLayersApart) {
    ASSERT_TRUE(PhysicsLayers::defineLayer(8, "Hero"));
    ASSERT_TRUE(PhysicsLayers::defineLayer(9, "Enemy"));
    EXPECT_EQ(PhysicsLayers::nameToLayer("Default"), 0);
    EXPECT_EQ(PhysicsLayers::nameToLayer("Hero"), 8);
    EXPECT_EQ(PhysicsLayers::nameToLayer("nobody"), -1);
    {
        // Layer 0 keeps its built-in name, and a name belongs to one layer; both calls must return
        // false and report these errors.
        Testing::ExpectError builtIn(world, "physics layer 0 cannot be named 'Hero'");
        Testing::ExpectError taken(world, "physics layer name 'Enemy' is already layer 9");
        EXPECT_FALSE(PhysicsLayers::defineLayer(0, "Hero"));
        EXPECT_FALSE(PhysicsLayers::defineLayer(10, "Enemy"));
    }
    int hero = PhysicsLayers::nameToLayer("Hero"), enemy = PhysicsLayers::nameToLayer("Enemy");
    // A layer can be set against itself: h1 and h2 below overlap, but as both are on this layer
    // they stay silent.
    PhysicsLayers::ignoreLayerCollision(hero, hero);
    EXPECT_TRUE(PhysicsLayers::getIgnoreLayerCollision(hero, hero));
    EXPECT_FALSE(PhysicsLayers::getIgnoreLayerCollision(hero, enemy));

    GameObject* h1 = box("h1", {0, 0}, {1, 1}, true);
    GameObject* h2 = box("h2", {0.3f, 0});
    GameObject* e1 = box("e1", {5, 0});
    h1->setLayer(hero);
    h2->setLayer(hero);
    e1->setLayer(enemy);
    world.step();
    EXPECT_THAT(take(), IsEmpty());

    // e1 now covers x from -0.8 to 0.2 and meets h1, a trigger, and h2, a solid box: one pair of
    // each kind, two events per pair.
    e1->transform()->setPosition({-0.3f, 0, 0});
    world.step();
    EXPECT_THAT(take(), ElementsAre("e1 collision+ h2", "e1 trigger+ h1", "h1 trigger+ e1", "h2 collision+ e1"));

    // A changed matrix holds for the pairs that meet after the change.
    PhysicsLayers::ignoreLayerCollision(hero, enemy);
    // Moved away first, so that the old contact ends, its exits are dropped and the way back is a
    // new meeting under the changed matrix.
    e1->transform()->setPosition({20, 0, 0});
    world.step();
    take();
    e1->transform()->setPosition({-0.3f, 0, 0});
    world.step();
    EXPECT_THAT(take(), IsEmpty());
    // And so does a changed layer.
    e1->setLayer(PhysicsLayers::kDefault);
    // The same detour for the layer. The pairs were ignored and not in contact, so leaving adds no
    // exits to the list checked below.
    e1->transform()->setPosition({20, 0, 0});
    world.step();
    e1->transform()->setPosition({-0.3f, 0, 0});
    world.step();
    EXPECT_THAT(take(), ElementsAre("e1 collision+ h2", "e1 trigger+ h1", "h1 trigger+ e1", "h2 collision+ e1"));
}

// The first world leaves behind a name and an ignored pair, both set through static functions; the
// next world must know neither and still have the built-in names.
TEST(PhysicsLayersTest, EachEngineStartsFromTheBuiltInTable) {
    {
        Testing::TestWorld world;
        PhysicsLayers::defineLayer(8, "Hero");
        PhysicsLayers::ignoreLayerCollision(0, 8);
    }
    Testing::TestWorld world;
    EXPECT_EQ(PhysicsLayers::nameToLayer("Hero"), -1);
    EXPECT_FALSE(PhysicsLayers::getIgnoreLayerCollision(0, 8));
    EXPECT_EQ(PhysicsLayers::nameToLayer("Ignore Raycast"), PhysicsLayers::kIgnoreRaycast);
}

TEST_F(PhysicsFixture, DynamicBodiesMoveTheirTransforms) {
    GameObject* faller = circle("faller", {0, 3});
    auto* rb = faller->addComponent<Rigidbody2D>();
    rb->setBodyType(Rigidbody2D::BodyType::Dynamic);
    rb->setFreezeRotation(true);
    // Without a Rigidbody2D it stays put. Its top is at 0.5, so a circle of radius 0.5 rests with
    // its centre at 1.0.
    box("floor", {0, 0}, {10, 1});

    GameObject* glider = circle("glider", {20, 0});
    auto* g = glider->addComponent<Rigidbody2D>();
    g->setBodyType(Rigidbody2D::BodyType::Dynamic);
    // Without gravity y stays 0 and the velocity alone moves it: 2 units a second over the 2 s of
    // 120 steps lead from 20 to 24.
    g->setGravityScale(0);
    g->setVelocity({2, 0});

    world.steps(120);
    EXPECT_NEAR(faller->transform()->position().y, 1.0f, 0.05f) << "it fell and rests on the pinned floor";
    // One enter for each side: the contact is not reported again while the circle rests.
    EXPECT_THAT(take(), ElementsAre("faller collision+ floor", "floor collision+ faller"));
    EXPECT_NEAR(glider->transform()->position().x, 24.f, 0.05f);
    EXPECT_NEAR(glider->transform()->position().y, 0.f, 1e-4f);
    EXPECT_NEAR(g->velocity().x, 2.f, 1e-4f);

    // The body takes the new place and keeps its velocity, so after one step it is 2 * kFixedStep
    // further on.
    glider->transform()->setPosition({-20, 5, 0});
    world.step();
    EXPECT_NEAR(glider->transform()->position().x, -20 + 2 * PhysicsWorld::kFixedStep, 1e-3f) << "moved by hand: teleported";
}

} // namespace
} // namespace Keldo::Engine
