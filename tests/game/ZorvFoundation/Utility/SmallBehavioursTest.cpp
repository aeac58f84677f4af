/*
 * Tests a set of small components one by one, mostly for what they do on enabling, on each frame
 * and after a delay. Objects are often built detached with GameObject::make, configured, and then
 * attached, because attaching brings the components to life and they read their settings at that
 * moment. Time-based checks step 10 ms frames and look shortly before and after the expected
 * moment. The last test covers a plain row and column value and needs no world.
 */
#include <gtest/gtest.h>

#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/AutoInactiveTimer.h"
#include "ZorvFoundation/Utility/DelayedInvoker.h"
#include "ZorvFoundation/Utility/MeshSortingOrder.h"
#include "ZorvFoundation/Utility/MouseDownUpListener.h"
#include "ZorvFoundation/Utility/PairRowCol.h"
#include "ZorvFoundation/Utility/RendererSortingOrder.h"
#include "ZorvFoundation/Utility/SpineAnimationPlayer.h"
#include "ZorvFoundation/Utility/ToastAgent.h"
#include "ZorvFoundation/Utility/TwoStateObject.h"
#include "engine/core/Assert.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"

#include <memory>

using namespace Keldo;
using namespace Keldo::Engine;

namespace {

class ZorvFoundationSmallBehaviours : public ::testing::Test {
protected:
    // Steps 10 ms frames until `seconds` of scaled time have passed since `from`.
    void runUntil(double from, double seconds) {
        while (Time::time() - from < seconds - 1e-6) world.step(0.01f);
    }

    Testing::TestWorld world;
};

// Hits one object wherever the pointer is, as a collider under the pointer would.
class HitEverywhere : public IPointerRaycaster {
public:
    explicit HitEverywhere(GameObject* target) : target_(target) {}
    // Ranks the hit as one in the world, the place a collider would have.
    int raycastPriority() const override { return PointerRouter::kWorldPriority; }
    // Ignores the position and reports a hit each time, so the press coordinates in the test do
    // not matter.
    bool raycast(Vec2, PointerHit& hit) override {
        hit.object = target_;
        return true;
    }

private:
    // Not owned; the target has to outlive the raycaster's registration.
    GameObject* target_;
};

} // namespace

TEST_F(ZorvFoundationSmallBehaviours, AutoInactiveTimerSwitchesOffAfterEachEnabling) {
    auto made = GameObject::make("Flash");
    // Set before attach, since the countdown starts when the object comes alive.
    made->addComponent<AutoInactiveTimer>()->time = 2.f;
    const double start = Time::time();
    GameObject* flash = GameObject::attach(std::move(made));

    // The checks lie 0.05 s, or five frames, on either side of the 2 s limit, which leaves room
    // for rounding in the summed frame times.
    runUntil(start, 1.95);
    EXPECT_TRUE(flash->activeSelf());
    runUntil(start, 2.05);
    EXPECT_FALSE(flash->activeSelf());

    const double again = Time::time();
    flash->setActive(true);
    // Stops halfway through the second countdown, so that switching off and on again has a pending
    // switch to drop.
    runUntil(again, 1.0);
    flash->setActive(false);
    flash->setActive(true); // the pending switch of the earlier enabling is gone
    const double third = Time::time();
    // The dropped countdown would have ended 2 s after the second enabling. The one that counts
    // began a second later, so the object is still on here and goes off at about 3 s.
    runUntil(again, 2.05);
    EXPECT_TRUE(flash->activeSelf());
    runUntil(third, 2.05);
    EXPECT_FALSE(flash->activeSelf());
}

// The callback comes once after 1 s and does not repeat by 3 s. Enabling again starts a new wait,
// and switching off after 0.5 s cancels it, so the count stays at 1.
TEST_F(ZorvFoundationSmallBehaviours, DelayedInvokerCallsOncePerEnablingUnlessSwitchedOffFirst) {
    int calls = 0;
    auto made = GameObject::make("Invoker");
    auto* invoker = made->addComponent<DelayedInvoker>();
    invoker->delay = 1.f;
    invoker->callback.addListener([&] { ++calls; });
    const double start = Time::time();
    GameObject* object = GameObject::attach(std::move(made));
    runUntil(start, 0.95);
    EXPECT_EQ(calls, 0);
    runUntil(start, 1.05);
    EXPECT_EQ(calls, 1);
    runUntil(start, 3.0);
    EXPECT_EQ(calls, 1);

    object->setActive(false);
    object->setActive(true);
    const double again = Time::time();
    runUntil(again, 0.5);
    object->setActive(false);
    runUntil(again, 2.0);
    EXPECT_EQ(calls, 1);

    // With no listeners left the wait may run out and nothing happens. The object is enabled about
    // 2 s after the last mark, so running to 4 s covers its 1 s delay.
    invoker->callback.removeAllListeners();
    object->setActive(true);
    runUntil(again, 4.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(ZorvFoundationSmallBehaviours, MeshSortingOrderRestoresLayerAndOrderEveryFrame) {
    auto made = GameObject::make("Mesh");
    auto* renderer = made->addComponent<SpriteRenderer>();
    auto* sorting = made->addComponent<MeshSortingOrder>();
    sorting->layerName = "Effect";
    sorting->order = 7;
    GameObject::attach(std::move(made));
    EXPECT_EQ(renderer->sortingLayerName(), "Effect") << "set at creation";
    EXPECT_EQ(renderer->sortingOrder(), 7);

    world.step();
    // Both values are overwritten from outside, and one frame is enough for the component to put
    // its own back.
    renderer->setSortingOrder(1);
    renderer->setSortingLayerName("Board");
    world.step();
    EXPECT_EQ(renderer->sortingOrder(), 7);
    EXPECT_EQ(renderer->sortingLayerName(), "Effect");
}

TEST_F(ZorvFoundationSmallBehaviours, RendererSortingOrderActsOnlyWhileUpdatingEveryFrame) {
    // Starting from layer Board and order 2, the table gives the layer and order expected after
    // the component has run. An empty layer name means the renderer keeps its layer while the
    // order is still enforced; with updating off, neither is applied.
    const struct {
        const char* what;
        std::string layerName;
        bool updateEveryFrame;
        std::string layerAfter;
        int orderAfter;
    } cases[] = {
        {"empty layer: keeps the renderer's own", "", true, "Board", 5},
        {"named layer: enforced", "UI", true, "UI", 5},
        {"not updating: nothing applied", "UI", false, "Board", 2},
    };
    for (const auto& c : cases) {
        auto made = GameObject::make("Renderer");
        auto* renderer = made->addComponent<SpriteRenderer>();
        renderer->setSortingLayerName("Board");
        renderer->setSortingOrder(2);
        auto* sorting = made->addComponent<RendererSortingOrder>();
        sorting->layerName = c.layerName;
        sorting->order = 5;
        sorting->updateEveryFrame = c.updateEveryFrame;
        GameObject::attach(std::move(made));
        world.step();
        // Undoes the order between the two frames. An updating component sets 5 again in the
        // second frame, while in the case without updating the 2 written here remains.
        renderer->setSortingOrder(2);
        world.step();
        EXPECT_EQ(renderer->sortingLayerName(), c.layerAfter) << c.what;
        EXPECT_EQ(renderer->sortingOrder(), c.orderAfter) << c.what;
    }
}

TEST_F(ZorvFoundationSmallBehaviours, MouseDownUpListenerRelaysPressAndRelease) {
    GameObject* target = world.create("Collider");
    auto* listener = target->addComponent<MouseDownUpListener>();
    int downs = 0, ups = 0;
    listener->onMouseDown.addListener([&] { ++downs; });
    listener->onMouseUp.addListener([&] { ++ups; });
    HitEverywhere raycaster(target);
    // The router is given the address of a local object, so it must be removed before the test
    // returns.
    PointerRouter::addRaycaster(&raycaster);

    world.pointerDown({300, 300});
    // Press and release are checked after a step, and the counts show that a press alone does not
    // raise the release event.
    world.step();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
    world.pointerUp({300, 300});
    world.step();
    EXPECT_EQ(ups, 1);
    PointerRouter::removeRaycaster(&raycaster);
}

TEST_F(ZorvFoundationSmallBehaviours, SpineAnimationPlayerStartsItsAnimationOnEachEnabling) {
    GameObject* figure = world.create("Figure");
    auto* skeleton = figure->addComponent<SkeletonAnimation>();
    skeleton->addAnimation("idle", 1.f);
    skeleton->addAnimation("walk", 1.f);

    // The player sits on a different object from the skeleton and reaches it through a reference,
    // so toggling the player does not toggle the figure.
    auto made = GameObject::make("Player");
    auto* player = made->addComponent<SpineAnimationPlayer>();
    player->skeleton = skeleton;
    player->spineAnimation = {"walk", 1.5f};
    player->loop = true;
    GameObject* object = GameObject::attach(std::move(made));
    ASSERT_NE(skeleton->current(0), nullptr);
    EXPECT_EQ(skeleton->current(0)->animationName, "walk");
    EXPECT_TRUE(skeleton->current(0)->loop);
    EXPECT_FLOAT_EQ(skeleton->current(0)->timeScale, 1.5f);

    // Another animation takes the track first; enabling the player again must replace it with
    // walk.
    skeleton->setAnimation(0, "idle", true);
    object->setActive(false);
    object->setActive(true);
    EXPECT_EQ(skeleton->current(0)->animationName, "walk");

    // The skeleton has no such animation. The track keeps walk and the missing name ends up in the
    // log.
    player->spineAnimation = {"jump", 1.f};
    object->setActive(false);
    object->setActive(true);
    EXPECT_EQ(skeleton->current(0)->animationName, "walk") << "an unknown animation plays nothing";
    EXPECT_TRUE(world.logged("jump"));
}

TEST_F(ZorvFoundationSmallBehaviours, TwoStateObjectShowsOneOfItsTwoChildren) {
    GameObject* holder = world.create("Holder");
    GameObject* first = world.create("First", holder->transform());
    GameObject* second = world.create("Second", holder->transform());
    auto* states = holder->addComponent<TwoStateObject>();
    // Fills the two references from the first two children in order, which is why both children
    // are created beforehand.
    states->reset();
    EXPECT_EQ(states->obj1.get(), first);
    EXPECT_EQ(states->obj2.get(), second);

    states->setState2();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    states->setState1();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());

    // With a single child reset assigns nothing, not even the first reference, and switching the
    // state must then cope with two unassigned references.
    GameObject* single = world.create("Single");
    world.create("Only", single->transform());
    auto* lone = single->addComponent<TwoStateObject>();
    lone->reset();
    EXPECT_FALSE(lone->obj1.assigned());
    lone->setState2();
}

TEST_F(ZorvFoundationSmallBehaviours, ToastAgentShowsThroughTheGlobalCanvasWhenThereIsOne) {
    auto* agent = world.create("Agent")->addComponent<ToastAgent>();
    // There is no canvas yet, so the message is dropped; it does not turn up once a canvas exists.
    agent->show("nobody hears this");

    auto* canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
    agent->show("Not enough gold");
    ASSERT_TRUE(canvas->lastToast());
    EXPECT_EQ(canvas->lastToast()->message, "Not enough gold");
    // The agent passes no duration here, so this is the default life time.
    EXPECT_FLOAT_EQ(canvas->lastToast()->lifeTime, 1.5f);
}

TEST(ZorvFoundationPairRowCol, MatrixIndexSplitsIntoRowAndColumn) {
    const struct {
        int index, sizeX, row, col;
    } cases[] = {{7, 3, 2, 1}, {0, 3, 0, 0}, {3, 3, 1, 0}, {5, 1, 5, 0}, {-7, 3, -2, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(PairRowCol::fromMatrixIndex(c.index, c.sizeX), PairRowCol(c.row, c.col)) << c.index << "/" << c.sizeX;
    // A width of zero is caught by an assertion before the division takes place.
    EXPECT_THROW(PairRowCol::fromMatrixIndex(4, 0), AssertionFailure);

    PairRowCol cell(1, 2);
    // Changes the cell in place and returns a reference to it, so calls can be chained.
    PairRowCol& same = cell.set(4, 5);
    EXPECT_EQ(&same, &cell);
    EXPECT_EQ(cell, PairRowCol(4, 5));
    EXPECT_EQ(cell.ToString(), "(4, 5)");
}
