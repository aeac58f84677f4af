/*
 * Moves and zooms a camera through its controller and checks where it stands after a set number of
 * steps. The controller clamps targets to its bounds, keeps z at -10 and advances with the run's
 * clock, so pausing or scaling that clock changes the motion. Queued entries start one after
 * another, and a journal written by their callbacks shows the order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Core/CameraController.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "tests/game/Game/Core/TestRunClock.h"

using namespace Keldo;
using Engine::Vec3;

namespace {

constexpr float kDt = 0.1f;

class CameraControllerTest : public ::testing::Test {
protected:
    CameraControllerTest() {
        clock = world.create("Run")->addComponent<Testing::TestRunClock>();
        auto* cameraObject = world.create("MainCamera");
        camera = cameraObject->addComponent<Engine::Camera>();
        cameraObject->transform()->setPosition({0, 0, -10});
        controller = world.create("CameraController")->addComponent<CameraController>();
        // Narrow bounds, so targets such as x = 50 or y = 30 are cut to 5 and 20. The step after
        // this lets the new components start before a test uses them.
        controller->minBounds = {-5, -20};
        controller->maxBounds = {5, 20};
        world.step(kDt);
    }
    Vec3 at() const { return camera->transform()->position(); }

    Engine::Testing::TestWorld world;
    Testing::TestRunClock* clock = nullptr;
    Engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
};

} // namespace

TEST_F(CameraControllerTest, MoveIsClampedEndsAtZMinusTenAndFollowsTheGameClock) {
    int done = 0;
    // The target becomes (5, 4, -10). The motion is linear, so half of the 1 s gives x = 2.5 and y
    // = 2.
    controller->moveTo({50, 4, 3}, [&] { ++done; }, 1.f);
    EXPECT_EQ(at().x, 0) << "the first step stands at the start";
    world.steps(5, kDt);
    EXPECT_NEAR(at().x, 2.5f, 1e-4f);
    EXPECT_NEAR(at().y, 2.f, 1e-4f);

    clock->pause();
    world.steps(20, kDt);
    EXPECT_NEAR(at().x, 2.5f, 1e-4f) << "a paused run holds the camera";
    EXPECT_EQ(done, 0);
    clock->resume();
    // At double scale a step counts 0.2 s, so the remaining 0.5 s are used up within three steps.
    clock->timeScale = 2;
    world.steps(3, kDt);
    EXPECT_EQ(at(), (Vec3{5, 4, -10}));
    EXPECT_EQ(done, 1);
}

TEST_F(CameraControllerTest, RelativeMovesZoomsAndChangeTo) {
    int moved = 0;
    controller->moveByDirector({1, -2, 0}, [&] { ++moved; }, 0.5f);
    world.steps(6, kDt);
    EXPECT_EQ(at(), (Vec3{1, -2, -10}));
    EXPECT_EQ(moved, 1);

    // The size starts at 5, so halfway through the zoom to 9 it is 7.
    controller->zoomTo(9, 0.4f);
    world.steps(2, kDt);
    EXPECT_NEAR(camera->orthographicSize(), 7.f, 1e-4f);
    world.steps(3, kDt);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 9);

    int changed = 0;
    controller->changeTo({-9, 30, 0}, 3, [&] { ++changed; }, 0.3f);
    world.steps(10, kDt);
    EXPECT_EQ(at(), (Vec3{-5, 20, -10}));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3);
    EXPECT_EQ(changed, 1) << "once, when the move ends";
}

TEST_F(CameraControllerTest, ZeroDurationJumpsAndCallsBackWithinTheCall) {
    int done = 0;
    controller->moveTo({3, 3, 0}, [&] { ++done; }, 0);
    EXPECT_EQ(at(), (Vec3{3, 3, -10}));
    EXPECT_EQ(done, 1);
}

TEST_F(CameraControllerTest, QueuedMovesRunOneAfterAnotherEachAfterItsCallBack) {
    std::vector<std::string> journal;
    controller->addToQueueCamera({2, 0, 0}, false, [&] { journal.push_back("A at " + std::to_string(int(at().x))); }, 0.5f);
    // The flag true makes the target relative: x is 2 where A ends, so B ends at 4. The next call
    // passes a float instead, which is a camera size.
    controller->addToQueueCamera({2, 1, 0}, true, [&] { journal.push_back("B at " + std::to_string(int(at().x))); }, 0.5f);
    controller->addToQueueCamera({0, 0, 0}, 7.f, [&] { journal.push_back("C"); }, 0.2f);
    world.steps(3, kDt);
    EXPECT_NEAR(at().x, 1.2f, 1e-4f) << "the first entry started when queued";
    EXPECT_EQ(camera->orthographicSize(), 5) << "the zoom entry waits its turn";
    // Stops on the very step in which the nth callback has run, before the next entry can move on,
    // and gives up after 30 steps.
    auto stepUntilEntries = [&](size_t n) {
        for (int i = 0; i < 30 && journal.size() < n; ++i) world.step(kDt);
    };
    stepUntilEntries(1);
    EXPECT_EQ(journal, std::vector<std::string>{"A at 2"});
    stepUntilEntries(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"A at 2", "B at 4"})) << "B measured from where A ended";
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5) << "C starts only now";
    stepUntilEntries(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"A at 2", "B at 4", "C"}));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 7);
}

TEST_F(CameraControllerTest, ClearingTheQueueLetsTheRunningMoveFinishAndStartsNothingMore) {
    std::vector<std::string> journal;
    controller->addToQueueCamera({4, 0, 0}, false, [&] { journal.push_back("A"); }, 0.5f);
    controller->addToQueueCamera({-4, 0, 0}, false, [&] { journal.push_back("B"); }, 0.5f);
    world.steps(2, kDt);
    // A is already under way after two steps and still calls back; B has not started and is
    // dropped.
    controller->clearQueueCamera();
    world.steps(20, kDt);
    EXPECT_EQ(journal, std::vector<std::string>{"A"});
    EXPECT_EQ(at(), (Vec3{4, 0, -10}));
    EXPECT_EQ(controller->queuedCount(), 0);
}
