/*
 * Checks a scene's own canvas: what its first frame switches on and off, how it copes with unset
 * parts, and which of several canvases is current. The objects are assigned before the first step,
 * because that frame acts on them.
 */
#include <gtest/gtest.h>

#include "ZorvFoundation/Ui/CanvasLocal.h"
#include "ZorvFoundation/Ui/CanvasLocalBattle.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/TestSupport.h"

using namespace Keldo;
using Engine::GameObject;
using Engine::Testing::TestWorld;

TEST(ZorvFoundationCanvasLocal, FirstFrameSwitchesTheBlockerOffAndShowsTheCoinCounter) {
    TestWorld world;
    GameObject* root = Engine::UiTest::makeCanvas();
    GameObject* blocker = world.create("Blocker", root->transform());
    GameObject* coin = world.create("Coin", root->transform());
    // Starts off while the blocker starts on, so the first frame has to change both.
    coin->setActive(false);
    auto* local = root->addComponent<CanvasLocal>();
    local->raycastBlocker = blocker;
    local->uiIngameCoin = coin->addComponent<Engine::Text>();
    EXPECT_EQ(local->canvas.get(), root->getComponent<Engine::Canvas>()) << "defaults to its own canvas";
    EXPECT_EQ(CanvasLocal::instanceTransform(), root->transform());
    world.step();
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_TRUE(coin->activeSelf());
    // Takes effect inside the call, with no frame needed.
    local->setActiveUIResourcesInGame(false);
    EXPECT_FALSE(coin->activeSelf());

    // A scene without blocker or coin counter ignores both switches.
    auto* bare = Engine::UiTest::makeCanvas(0, "Bare")->addComponent<CanvasLocal>();
    world.step();
    bare->setRaycastBlockerEnabled(true);
    bare->setActiveUIResourcesInGame(true);
    // Without a blocker object the state reads as disabled, even right after it was enabled.
    EXPECT_FALSE(bare->isRaycastBlockerEnabled());
    EXPECT_EQ(CanvasLocal::instance(), bare) << "the newest enabled one is current";

    auto* battle = Engine::UiTest::makeCanvas(0, "Battle")->addComponent<CanvasLocalBattle>();
    // The battle canvas is found through its own class's instance().
    EXPECT_EQ(CanvasLocalBattle::instance(), battle);
    EXPECT_NE(battle->canvas.get(), nullptr);
    battle->onClickMenu(); // no in-run queue in this scene: nothing happens
}
