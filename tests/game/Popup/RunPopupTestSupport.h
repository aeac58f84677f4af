/*
 * Sets up a stage 1 board with a moving run clock and gives tests typed access to popups on the
 * global canvas. SetUp creates the singletons, registers the scenes, loads the board and waits for
 * the controller. The lookups go through the canvas's cached popups, so they need the canvas
 * pointer that SetUp stores last.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "Game/Core/GcVanto.h"
#include "Helper/BattleSession.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

namespace Keldo::Testing {

// The board of stage 1 placed and its run clock going, with the start-up singleton and the
// global canvas the start scene would have made.
class BoardRun : public ::testing::Test {
protected:
    void SetUp() override {
        world.create("Startup")->addComponent<InitScript>();
        world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        registerGameScenes();
        world.step();
        BattleSession::setStageId(1);
        BattleSession::setTimeScale(1.f);
        Engine::SceneManager::loadScene(SceneSwitcher::kSceneBoard);
        // The controller and its map may take some frames to appear. The loop gives up after ten,
        // and the assertion below then reports the failure.
        for (int i = 0; i < 10 && !(GcVanto::instance() && GcVanto::instance()->stageMap()); ++i) world.step();
        gc = GcVanto::instance();
        ASSERT_TRUE(gc && gc->stageMap()) << "the board was never placed";
        world.advance(1.3);
        ASSERT_GT(gc->time(), 0.f) << "the run clock goes";
        canvas = CanvasGlobal::instance();
    }

    // A cached popup can be hidden, so being in the cache is not enough: an inactive one counts as
    // not shown and gives null.
    template <typename T> T* shown() const {
        Engine::GameObject* object = canvas->cachedPopup(CanvasGlobal::popupKey<T>());
        return object && object->activeInHierarchy() ? object->getComponent<T>() : nullptr;
    }
    // Unlike shown, this also finds parts of a hidden popup. A missing part is recorded as a
    // failure and null is returned, which callers that dereference it must bear in mind.
    template <typename T> Engine::GameObject* part(const std::string& id) const {
        Engine::GameObject* object = canvas->cachedPopup(CanvasGlobal::popupKey<T>());
        Engine::GameObject* found = object ? object->findDescendant(id) : nullptr;
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    template <typename T> void tapOn(const std::string& id) {
        if (Engine::GameObject* p = part<T>(id)) {
            world.tap(centreOf(p));
            // Two frames let the tap be handled before the test reads its effect.
            world.steps(2);
        }
    }

    Engine::Testing::TestWorld world;
    GcVanto* gc = nullptr;
    CanvasGlobal* canvas = nullptr;
};

} // namespace Keldo::Testing
