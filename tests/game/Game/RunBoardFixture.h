#pragma once
#include "Meta/MetaTutorialGameplay.h"
#include "engine/store/PreferenceStore.h"
#include <gtest/gtest.h>

#include <string>

#include "Game/Core/GcVanto.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/Round.h"
#include "Game/Core/StageMap.h"
#include "Game/Core/UiRollingDice.h"
#include "Game/Accessories/HeroMapController.h"
#include "Helper/BattleSession.h"
#include "Meta/MetaPopupQueueIngame.h"
#include "Popup/PopupClaimHeroAtStart.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "tests/game/Game/StageOneRun.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Keldo::Testing {

// The board of stage 1 on a fresh profile, played through the test world's input: the start
// scene's objects, the board scene loaded as the first start does, and the taps a player makes.
class RunBoard : public ::testing::Test {
protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        // Claiming the start heroes moves the first-run tutorial on; tests of other things skip it.
        prepareStageOneRun(world, kDt, !withTutorial);
        arrange();
        Engine::SceneManager::loadScene(SceneSwitcher::kSceneBoard);
        world.step(kDt);
        gc = waitForRunClock(world, kDt);
        ASSERT_TRUE(gc && gc->stageMap());
        map = gc->stageMap();
        dice = UiRollingDice::instance();
        player = PlayerMain::instance();
        world.advance(0.5, kDt);
    }
    void TearDown() override { BattleSession::setTimeScale(1.f); }
    // What the profile holds before the board is placed.
    virtual void arrange() {}
    bool withTutorial = false;

    Engine::GameObject* startPopup() const {
        return CanvasGlobal::instance()->cachedPopup(CanvasGlobal::popupKey<PopupClaimHeroAtStart>());
    }
    static Engine::Vec2 centreOf(const Engine::GameObject* object) {
        return dynamic_cast<Engine::RectTransform*>(object->transform())->worldRect().center();
    }
    // Taps the object's centre, if it is shown, and lets the tap land.
    bool tapOn(const Engine::GameObject* object) {
        if (!object || !object->activeInHierarchy()) return false;
        world.tap(centreOf(object));
        return true;
    }
    // Claims the start offer once its heroes are revealed; the token is placed when it has closed.
    void closeStartPopup() {
        Engine::GameObject* start = startPopup();
        ASSERT_NE(start, nullptr) << "the start-heroes popup is open";
        world.advance(4.5, kDt);
        tapOn(start->findDescendant("buttonClaim"));
        world.advance(1.0, kDt);
        ASSERT_NE(map->heroInMap(), nullptr) << "claiming the start heroes placed the token";
    }
    Popup* queuedPopup() const {
        MetaPopupQueueIngame* q = MetaPopupQueueIngame::instance();
        Popup* p = q ? q->currentPopup() : nullptr;
        return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
    }
    // Taps the close button of the popup the run's queue shows, once it has opened.
    bool closeQueuedPopup() {
        Popup* p = queuedPopup();
        if (!p) return false;
        world.advance(0.4, kDt);
        p = queuedPopup();
        if (!p) return false;
        // The rescue is left by its close button once its cut is played out.
        if (Engine::GameObject* cut = p->gameObject()->findDescendant("buttonCut"); cut && cut->activeInHierarchy()) {
            if (!tapOn(cut)) return false;
            world.advance(5.0, kDt);
            if (!tapOn(p->gameObject()->findDescendant("buttonClose"))) return false;
            world.advance(0.6, kDt);
            return true;
        }
        Engine::GameObject* close = p->gameObject()->findDescendant("close");
        if (!close) close = p->gameObject()->findDescendant("buttonClaim");
        if (!tapOn(close)) return false;
        world.advance(0.6, kDt);
        return true;
    }
    bool dieFree() const { return dice->isRaycastActive() && !dice->isRolling() && !queuedPopup(); }
    int tokenIndex() const { return map->round()->indexOf(map->heroInMap()->currentTargetTile()); }
    Engine::Vec2 dieCentre() const { return centreOf(dice->diceImage->gameObject()); }

    Engine::Testing::TestWorld world;
    GcVanto* gc = nullptr;
    StageMap* map = nullptr;
    UiRollingDice* dice = nullptr;
    PlayerMain* player = nullptr;
};

} // namespace Keldo::Testing
