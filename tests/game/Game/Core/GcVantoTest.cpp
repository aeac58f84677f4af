/*
 * Runs a whole board scene in a TestWorld and checks the clock that GcVanto keeps: when it starts,
 * how pause and time scale act on it, and which things hang on it, such as waits, per-tick
 * callbacks, camera moves and projectiles. The last cases cover the end of a game, the completed
 * share and a stage without data. The fixture boots the world and sets the session, a case loads
 * the board, and frames are then stepped by hand. Expected times are therefore counts of 1/60 s
 * frames, and most cases first step 70 frames so that the clock is already ticking.
 */
#include <gtest/gtest.h>

#include "Game/Core/CameraController.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/ProjectileModel.h"
#include "Game/Core/RunClock.h"
#include "Game/Core/StageMap.h"
#include "Helper/BattleSession.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/StartupLists.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "tests/game/EventCounter.h"

#include <vector>

using namespace Keldo;
using Engine::SceneManager;
using Engine::Testing::TestWorld;

namespace {

// The frame counts in the cases (6 for 0.1 s, 60 for 1 s) hold only for this step length.
constexpr float kDt = 1.f / 60.f;

// Keeps the flag of each pause event sent while it lives, in order. It joins the event bus when
// built, so it has to exist before the first pause() that a case wants to see.
class PauseLog : public IEventListener<OnGameplayPauseEvent> {
public:
    PauseLog() { EventBus::AddListener<OnGameplayPauseEvent>(this); }
    ~PauseLog() override { EventBus::RemoveListener<OnGameplayPauseEvent>(this); }
    void OnEvent(OnGameplayPauseEvent e) override { seen.push_back(e.isPause); }
    std::vector<bool> seen;
};

class GameCoreGcVanto : public ::testing::Test {
protected:
    void SetUp() override {
        world.create("Startup")->addComponent<InitScript>();
        world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        registerGameScenes();
        world.step(kDt);
        // BattleSession is set through static calls and some cases change it (time scale 2, stage
        // 999), so both values are written again for each case, before a board is loaded.
        BattleSession::setStageId(1);
        BattleSession::setTimeScale(1.f);
    }

    // Loads the board scene and steps until the board is placed; returns that frame's index.
    int64_t loadBoard() {
        SceneManager::loadScene(SceneSwitcher::kSceneBoard);
        for (int i = 0; i < 10; ++i) {
            world.step(kDt);
            // Both conditions are needed: GcVanto can exist with no stage map, as the
            // missing-stage case shows.
            if (GcVanto::instance() && GcVanto::instance()->stageMap()) return Engine::Time::frameIndex();
        }
        // The ASSERT macros need a function that returns void, so a board that never comes is
        // recorded as a non-fatal failure.
        ADD_FAILURE() << "the board was never placed";
        return -1;
    }

    TestWorld world;
};

TEST_F(GameCoreGcVanto, ClockStartsOneTenthPlusOneSecondPlusAFrameAfterTheBoard) {
    loadBoard();
    GcVanto* gc = GcVanto::instance();
    // 0.1 s (6 frames) to the clock loop, 1 s (60 frames) of its start wait, then its first tick
    // on the frame after.
    for (int i = 0; i < 66; ++i) {
        world.step(kDt);
        ASSERT_EQ(gc->time(), 0.f) << "frame " << i + 1 << " after the board";
    }
    // This is the 67th frame after the board, the first one in which the clock moves.
    world.step(kDt);
    EXPECT_FLOAT_EQ(gc->time(), kDt);
    EXPECT_FLOAT_EQ(gc->deltaTime(), kDt);

    // A new time scale acts from the next tick and leaves the time already counted alone: one
    // frame at 1 plus one at 2 makes 3 * kDt.
    BattleSession::setTimeScale(2.f);
    world.step(kDt);
    EXPECT_FLOAT_EQ(gc->deltaTime(), 2 * kDt);
    EXPECT_FLOAT_EQ(gc->time(), 3 * kDt);
}

TEST_F(GameCoreGcVanto, PauseHoldsTheClockAndItsWaitsButNotEngineTime) {
    loadBoard();
    GcVanto* gc = GcVanto::instance();
    // 66 idle frames and then four ticks, so the clock is running when the wait is added.
    world.steps(70);
    PauseLog log;
    int fired = 0;
    gc->wait(2.f, [&] { ++fired; });
    gc->pause();
    // The second pause sends its event again, but pauses do not nest: the single resume() below
    // ends both.
    gc->pause();
    const float held = gc->time();
    // Ten engine seconds would be far more than the 2 s wait if it ran on engine time.
    world.advance(10.0);
    EXPECT_EQ(gc->time(), held);
    EXPECT_EQ(fired, 0);
    gc->resume();
    EXPECT_EQ(log.seen, (std::vector<bool>{true, true, false}));
    // The wait starts counting only after the resume: 1.9 s is still short of 2 s, and 0.2 s more
    // makes 2.1 s.
    world.advance(1.9);
    EXPECT_EQ(fired, 0);
    world.advance(0.2);
    EXPECT_EQ(fired, 1);
}

TEST_F(GameCoreGcVanto, WaitOfZeroEndsAtTheNextTickAndTheTickListIsFixedWhenItBegins) {
    loadBoard();
    GcVanto* gc = GcVanto::instance();
    world.steps(70);
    int zero = 0;
    // Even a zero wait must not call back from inside wait(); the caller can finish its own work
    // first.
    gc->wait(0.f, [&] { ++zero; });
    EXPECT_EQ(zero, 0);
    world.step(kDt);
    EXPECT_EQ(zero, 1);

    std::vector<std::string> calls;
    auto* a = world.create("a");
    auto* b = world.create("b");
    auto* late = world.create("late");
    // The first callback changes the list while it is being walked: it removes b, which is still
    // to come, and adds late. In that same tick b still runs and late does not.
    gc->onGameFrame.add(a, [&] {
        calls.push_back("a");
        gc->onGameFrame.remove(b);
        gc->onGameFrame.add(late, [&] { calls.push_back("late"); });
    });
    gc->onGameFrame.add(b, [&] { calls.push_back("b"); });
    world.step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"})) << "a leave or join takes effect from the next tick";
    calls.clear();
    // Without this, a would add late again in each following tick and the single call expected
    // below would not hold.
    gc->onGameFrame.remove(a);
    world.step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
    // The size is taken once the joins and leaves have been applied, so growth over the next ticks
    // would mean that an old change was replayed.
    const size_t entries = gc->onGameFrame.size();
    world.steps(3);
    calls.clear();
    world.step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"late"})) << "each join applies once, whatever the ticks after it";
    EXPECT_EQ(gc->onGameFrame.size(), entries) << "no change of an earlier tick is applied again";
}

TEST_F(GameCoreGcVanto, CameraMovesAndProjectilesRunOnTheRunClockAndHoldWhilePaused) {
    loadBoard();
    GcVanto* gc = GcVanto::instance();
    EXPECT_EQ(RunClock::current(), gc) << "installed while it lives";
    world.steps(70);
    ASSERT_GT(gc->time(), 0.f);
    auto* cameras = world.create("CameraController")->addComponent<CameraController>();
    // Bounds far wider than the 6 unit move, so that they do not cut it short.
    cameras->minBounds = {-100, -100};
    cameras->maxBounds = {100, 100};
    auto* owner = world.create("Owner")->addComponent<HeroBattleToon>();
    auto* shot = world.create("Shot")->addComponent<ProjectileHero>();
    world.step(kDt);
    Engine::Camera* camera = cameras->mainCamera();
    ASSERT_NE(camera, nullptr);
    const Engine::Vec3 from = camera->transform()->position();
    int moved = 0;
    // 6 units in 1 s is 0.1 a frame, and the shot covers its 8 units at 8 a second. The tolerances
    // below allow for a frame or two of offset.
    cameras->moveTo(from + Engine::Vec3{6, 0, 0}, [&] { ++moved; }, 1.f);
    shot->setData(owner, 0, {8, 0, 0});
    auto cameraX = [&] { return camera->transform()->position().x - from.x; };
    auto shotX = [&] { return shot->transform()->position().x; };

    world.steps(30); // half a game second
    EXPECT_NEAR(cameraX(), 3.f, 0.25f);
    EXPECT_NEAR(shotX(), 4.f, 0.3f);

    gc->pause();
    const float heldCamera = cameraX(), heldShot = shotX();
    // Two engine seconds, longer than the whole camera move.
    world.steps(120);
    EXPECT_EQ(cameraX(), heldCamera) << "a paused run holds the camera";
    EXPECT_EQ(shotX(), heldShot) << "and the projectile";
    EXPECT_EQ(moved, 0);

    gc->resume();
    BattleSession::setTimeScale(2.f);
    // 10 frames at scale 2 are 1/3 game second: 2 units for the camera and 8/3 for the shot.
    world.steps(10); // a third of a game second at double speed
    EXPECT_NEAR(cameraX(), heldCamera + 2.f, 0.4f) << "the move follows the game clock's time scale";
    EXPECT_NEAR(shotX(), heldShot + 8.f / 3.f, 0.5f);
    // Now 1.5 game seconds have run in all, so both have arrived and must rest exactly on their
    // targets, with the callback called once.
    world.steps(20);
    EXPECT_NEAR(cameraX(), 6.f, 1e-4f);
    EXPECT_EQ(moved, 1);
    EXPECT_NEAR(shotX(), 8.f, 1e-4f);

    Engine::destroy(gc->gameObject());
    world.step(kDt);
    EXPECT_EQ(RunClock::current(), nullptr);
}

TEST_F(GameCoreGcVanto, EndGameOpensTheResultOneEngineSecondLaterWhilePaused) {
    loadBoard();
    GcVanto* gc = GcVanto::instance();
    world.steps(70);
    Testing::EventCounter<OnGameEnd> ended;
    // Drops earlier lines, so that only a popup opened by endGame can satisfy the check.
    world.clearLog();
    gc->endGame(GameResult::Win);
    EXPECT_TRUE(gc->isPaused());
    EXPECT_EQ(ended.heard, 1);
    EXPECT_FLOAT_EQ(gc->getCompletePercent(), 1.f);
    // The game is paused by now, so the popup's delay has to run on engine time: not yet after 59
    // frames, there on the 60th.
    world.steps(59);
    EXPECT_FALSE(world.logged("result popup"));
    world.step(kDt);
    EXPECT_TRUE(world.logged("result popup"));
}

TEST_F(GameCoreGcVanto, CompletedShareCountsRoundsAndTilesAndNeverExceedsOne) {
    loadBoard();
    GcVanto* gc = GcVanto::instance();
    StageMap* map = gc->stageMap();
    world.expectError("the last round was left");
    EXPECT_FLOAT_EQ(gc->getCompletePercent(), 0.f);
    // These five tiles are counted before the round is left and still count against the 20 of the
    // second round: (1 + 0.25) / 4 = 0.3125.
    for (int i = 0; i < 5; ++i) map->increaseReachTileCurround();
    ASSERT_TRUE(map->onReachedRound());
    // Stage 1: four rounds, 20 tiles in the second.
    EXPECT_FLOAT_EQ(gc->getCompletePercent(), (1.f + 5.f / 20.f) / 4.f);
    map->onReachedRound();
    map->onReachedRound();
    EXPECT_FALSE(map->onReachedRound()) << "the last round is never left";
    // 40 more tiles would push the share past 1. The game ends as a loss, so the 1 comes from the
    // cap and not from a win.
    for (int i = 0; i < 40; ++i) map->increaseReachTileCurround();
    gc->endGame(GameResult::Lose);
    EXPECT_FLOAT_EQ(gc->getCompletePercent(), 1.f) << "laps round a boss ring do not pay more than a win";
}

TEST_F(GameCoreGcVanto, MissingStageStopsTheStartWithoutAClock) {
    BattleSession::setStageId(999);
    world.expectError("stage 999 has no stage data");
    SceneManager::loadScene(SceneSwitcher::kSceneBoard);
    // Well beyond the 67 frames after which a placed board has a moving clock.
    world.steps(200);
    GcVanto* gc = GcVanto::instance();
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(gc->stageMap(), nullptr);
    EXPECT_FALSE(gc->isClockRunning());
    EXPECT_TRUE(world.logged("stage 999 has no stage data"));
}

} // namespace
