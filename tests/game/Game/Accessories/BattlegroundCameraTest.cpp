/*
 * Steps a TestWorld in small fixed frames and checks two parts of the fight scene: the background
 * layers that follow a camera, and the controller that moves the camera itself. The first fixture
 * instantiates a director from its prefab, hands it the camera's transform and reads the layers
 * back as block counts and edge positions. The second builds a fight by hand and reads only the
 * camera's x. Both depend on exact elapsed time, so the step counts in one test add up and cannot
 * be changed singly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game/Accessories/BattleCameraController.h"
#include "Game/Accessories/BattlegroundDirector.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/RHero.h"
#include "Helper/BattleSession.h"
#include "Templates/FightHud.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"

namespace Keldo {
namespace {

using Engine::GameObject;
using Engine::Testing::TestWorld;

class GameAccessoriesBattleground : public ::testing::Test {
protected:
    void SetUp() override {
        // The templates have to be registered before the prefab path below can be instantiated.
        registerFightTemplates();
        camera = world.create("Camera");
        GameObject* made = Engine::Templates::instantiate(AssetLoader::pathPrefabBattlegroundDirector(1));
        director = made->getComponent<BattlegroundDirector>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use director
        // without checking it.
        ASSERT_NE(director, nullptr);
        director->init(camera->transform());
    }
    void moveCamera(float x) { camera->transform()->setPosition({x, 0, 0}); }
    // One entry per layer, so a single comparison checks that all layers grew or shrank together.
    std::vector<size_t> counts() const {
        std::vector<size_t> out;
        for (const auto& layer : director->layers()) out.push_back(layer.size());
        return out;
    }
    // A layer keeps its blocks from left to right, so its front holds the leftmost edge and its
    // back the rightmost. Both helpers need a layer with at least one block.
    float firstLeft(size_t layer) const { return director->layers()[layer].front()->edgeLeft->position().x; }
    float lastRight(size_t layer) const { return director->layers()[layer].back()->edgeRight->position().x; }

    TestWorld world;
    GameObject* camera = nullptr;
    BattlegroundDirector* director = nullptr;
};

TEST_F(GameAccessoriesBattleground, LayersGrowAheadAndShedBehindOneBlockPerHalfSecond) {
    const size_t layers = director->layers().size();
    ASSERT_EQ(layers, 3u);
    ASSERT_NE(director->mapDynamic(), nullptr);
    EXPECT_EQ(director->mapDynamic()->transform()->parent(), camera->transform()) << "the viewports ride on the camera";
    const std::vector<size_t> one(layers, 1), two(layers, 2), three(layers, 3);
    EXPECT_EQ(counts(), one);
    // Measured while the layer holds a single block, so this is the width of one block; later
    // spans are compared with multiples of it.
    const float width = lastRight(0) - firstLeft(0);

    // Updates come at 0.5 s, 1 s, 1.5 s... The first block still reaches past both viewport
    // marks: nothing changes.
    world.steps(12, 0.05f); // 0.6 s
    EXPECT_EQ(counts(), one);

    // The move alone changes nothing. The clock stands at 0.6 s, and the layers react at the next
    // half second, 1 s.
    moveCamera(1.f);
    world.steps(7, 0.05f); // 0.95 s
    EXPECT_EQ(counts(), one) << "no update between two half seconds";
    world.steps(2, 0.05f); // 1.05 s
    EXPECT_EQ(counts(), two) << "a block added ahead, at the last one's end";
    EXPECT_FLOAT_EQ(lastRight(0) - firstLeft(0), 2 * width);

    // Far ahead: one change per layer and update, growth before shedding.
    moveCamera(1.8f * width);
    // Read before the growth to three blocks. Blocks join end to end, so once the first is dropped
    // the new left edge lies exactly one width further on.
    const float left = firstLeft(0);
    world.steps(10, 0.05f);
    EXPECT_EQ(counts(), three);
    world.steps(10, 0.05f);
    EXPECT_EQ(counts(), two) << "the first block, left behind, is dropped";
    EXPECT_FLOAT_EQ(firstLeft(0), left + width);
    // Two more seconds hold four further updates, enough to show that two blocks is a resting
    // state and not a pause between changes.
    world.steps(40, 0.05f);
    EXPECT_EQ(counts(), two) << "both blocks still in view stay";
    // Together these two bounds say that the remaining blocks cover at least 4.5 units on either
    // side of the camera.
    EXPECT_LE(firstLeft(0), 1.8f * width - 4.5f);
    EXPECT_GE(lastRight(0), 1.8f * width + 4.5f);
}

// A bare fight: one hero and one enemy fighter on a fight controller, with no run clock; the
// tick delta comes from the session getter.
class GameAccessoriesBattleCamera : public ::testing::Test {
protected:
    void SetUp() override {
        // The second getter captures the fixture, so a test can change tickDelta while it runs.
        // TearDown must replace it before the fixture is gone.
        BattleSession::setTimeGetter([] { return 0.f; }, [this] { return tickDelta; });
        battle = world.create("GcBattle")->addComponent<GcBattle>();
        heroObject = world.create("Hero");
        auto* fighter = heroObject->addComponent<HeroBattleToon>();
        // Shared between the fixture and the battle's list.
        hero = std::make_shared<RHero>();
        hero->setDataBattle(fighter);
        battle->listHero.push_back(hero);
        enemyObject = world.create("Enemy");
        battle->listEnemy.emplace_back(enemyObject->addComponent<Enemy>());
        cameraObject = world.create("Camera");
        cameraObject->addComponent<BattleCameraController>();
    }
    void TearDown() override { BattleSession::setTimeGetter({}, {}); }
    float cameraX() const { return cameraObject->transform()->position().x; }

    float tickDelta = 1.f / 60.f;
    TestWorld world;
    GcBattle* battle = nullptr;
    std::shared_ptr<RHero> hero;
    GameObject* heroObject = nullptr;
    GameObject* enemyObject = nullptr;
    GameObject* cameraObject = nullptr;
};

TEST_F(GameAccessoriesBattleCamera, SlidesToTheCentreInStepsOfTheTickDelta) {
    heroObject->transform()->setPosition({-1.f, 0, 0});
    enemyObject->transform()->setPosition({3.4f, 0, 0});
    // 99 frames of 0.01 s make 0.99 s, just short of the start.
    world.steps(99, 0.01f);
    EXPECT_FLOAT_EQ(cameraX(), 0.f) << "the tracking starts after 1 s";
    // The centre is (-1 + 3.4) / 2 = 1.2. Each frame moves 0.6 x 1/60 = 0.01, so about 60 frames
    // reach 0.6; scaled by the frame time of 0.01 they would reach only about 0.36. The tolerance
    // allows for one step more or less.
    world.steps(61, 0.01f);
    EXPECT_NEAR(cameraX(), 0.6f, 0.011f) << "0.6 x 1/60 a frame, whatever the frame time";
    world.steps(61, 0.01f);
    EXPECT_NEAR(cameraX(), 1.2f, 0.011f) << "about 120 frames for 1.2 units";
    const float settled = cameraX();
    world.steps(20, 0.01f);
    EXPECT_FLOAT_EQ(cameraX(), settled) << "it pauses 0.5 s between moves";

    enemyObject->transform()->setPosition({1.4f, 0, 0}); // the centre goes back to 0.2
    // Going from 1.2 back to 0.2 takes about 100 frames, or 1 s, so 2 s also covers what is left
    // of the pause.
    world.advance(2.0, 0.01f);
    EXPECT_NEAR(cameraX(), 0.2f, 0.011f);

    battle->listEnemy.clear(); // no enemy left
    const float before = cameraX();
    world.advance(2.0, 0.01f);
    EXPECT_FLOAT_EQ(cameraX(), before);
}

// The front enemy stays kFrontLineMargin inside the view of the camera on the object, even
// when that camera is replaced by one with a narrower view.
TEST_F(GameAccessoriesBattleCamera, KeepsTheFrontEnemyInsideTheViewOfTheCameraItHasNow) {
    heroObject->transform()->setPosition({-1.f, 0, 0});
    enemyObject->transform()->setPosition({6.f, 0, 0});
    auto* camera = cameraObject->addComponent<Engine::Camera>();
    camera->setOrthographicSize(5);
    // Only 0.02 s have passed, so the front line limit works at once and does not wait for the
    // tracking that starts after 1 s.
    world.steps(2, 0.01f);
    EXPECT_NEAR(cameraX(), 6.f - 5 * Engine::Camera::aspect() + BattleCameraController::kFrontLineMargin, 1e-4f);
    Engine::destroy(camera);
    cameraObject->addComponent<Engine::Camera>()->setOrthographicSize(2);
    // A single frame must be enough to use the new view: the half width falls from 5 to 2 times
    // the aspect, which moves the camera right by 3 times the aspect.
    world.step(0.01f);
    EXPECT_NEAR(cameraX(), 6.f - 2 * Engine::Camera::aspect() + BattleCameraController::kFrontLineMargin, 1e-4f);
}

} // namespace
} // namespace Keldo
