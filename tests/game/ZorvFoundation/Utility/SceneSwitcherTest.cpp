/*
 * Drives scene switches through a headless TestWorld and checks them frame by frame. Two scenes
 * stand beside the test lobby: a board with named roots and a fight that loads on top of it. The
 * fixture registers the scenes, empties the start-up work and creates the global canvas whose
 * overlays cover a switch; the tests then request transitions and step the world by a fixed frame
 * time. A request and its effect lie one frame apart, because loads and unloads are applied at the
 * start of the next frame, so the frame counts below depend on that gap. The last test checks the
 * session recorder across such a load.
 */
#include <gtest/gtest.h>

#include "Game/Core/IngameResourceHolder.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "ZorvFoundation/Utility/SessionRecorder.h"
#include "ZorvFoundation/Utility/StartupLists.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <string>
#include <vector>

using namespace Keldo;
using Engine::CanvasGroup;
using Engine::GameObject;
using Engine::LoadSceneMode;
using Engine::SceneManager;
using Engine::Testing::TestWorld;

namespace {

// Not a scene the switcher names itself, so it stands for an ordinary target that takes the
// general overlay.
const char* const kLobby = "SceneSwitcherTestLobby";
const char* const kBoard = SceneSwitcher::kSceneBoard;
const char* const kFight = SceneSwitcher::kSceneFight;
// Frames of 1/8 s: the standard 0.5 / 0.5 / 0.3 timing falls on exact frame boundaries.
const float kDt = 0.125f;

// Board: two roots the fight hides (named by the holder), one it leaves alone, one hidden before.
void buildBoard(Engine::Scene& scene) {
    // Map and Hud are the two names the holder lists below, so these are the roots the fight
    // set-up hides and the way back shows again.
    scene.createRoot("Map");
    scene.createRoot("Hud");
    // Begins with the letters of Map, so matching by prefix instead of by whole name would hide it
    // as well and fail the checks on Map2.
    scene.createRoot("Map2");
    // Inactive from the start and not listed by the holder. It shows whether a return to the board
    // switches on more than the fight switched off.
    scene.createRoot("Paused")->setActive(false);
    // The holder is a board root too, and its list does not name it, so hiding the listed roots
    // leaves it active and its list stays reachable for the way back.
    scene.createRoot("Holder")->addComponent<IngameResourceHolder>()->rootName = {"Map", "Hud"};
}

// Gives a test a world with a canvas, an InitScript and three registered scenes, none of which is
// loaded yet. Tests that need the board load it themselves.
class ZorvFoundationSceneSwitcher : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::registerScene(kLobby, [](Engine::Scene& scene) { scene.createRoot("LobbyRoot"); });
        SceneManager::registerScene(kBoard, buildBoard);
        SceneManager::registerScene(kFight, [](Engine::Scene& scene) { scene.createRoot("FightRoot"); });
        // Empty lists keep start-up work out of the tests. The replacement is static state that
        // outlives the fixture, which is why TearDown restores it.
        StartupLists::replace(StartupWork{});
        world.create("Startup")->addComponent<InitScript>();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        // A further child added after the canvas component has been created. An overlay under the
        // same parent is then not the last child by accident and has to be moved there to pass
        // inFront.
        world.create("CanvasSibling", canvas->transform());
        // One frame passes before a test body starts, so the frames counted in the tests begin
        // with the transition call and not with the set-up.
        world.step(kDt);
    }
    void TearDown() override { StartupLists::restore(); }

    bool loaded(const char* name) const { return SceneManager::getSceneByName(name) != nullptr; }
    // The scene must be loaded, since the lookup result is dereferenced without a check. Use
    // loaded() first where that is in doubt.
    GameObject* root(const char* scene, const char* name) const {
        return SceneManager::getSceneByName(scene)->findRoot(name);
    }
    static bool shown(CanvasGroup* group) { return group->gameObject()->activeSelf(); }
    // Being the last child is what counts as in front here. The group's object needs a parent for
    // this check.
    static bool inFront(CanvasGroup* group) {
        GameObject* parent = group->gameObject()->parent();
        return parent->child(parent->childCount() - 1) == group->gameObject();
    }

    TestWorld world;
    // Owned by the world through its game object; the fixture just keeps the pointer.
    CanvasGlobal* canvas = nullptr;
};

} // namespace

// Traces the default timing at 0.125 s a frame. The fade-in gains 0.125 / 0.5 = 0.25 a frame and
// is full at frame 3, the cover holds through frame 7, and the 0.3 s fade-out leaves 0.175 s at
// frame 8, 0.05 s at frame 9 and nothing at frame 10. The overlay is still active at alpha 0 and
// is switched off one frame later.
TEST_F(ZorvFoundationSceneSwitcher, FadedSwitchCoversSwitchesHoldsAndUncoversFrameByFrame) {
    CanvasGroup* overlay = canvas->groupSceneTransition.get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(shown(overlay));
    int switchedOnFrame = -1;
    bool requestedBeforeSwitch = true;
    int frame = 0;
    SceneSwitcher::performSceneTransition2(kLobby, LoadSceneMode::Single, [&] {
        // The callback captures the loop counter by reference, so it records the frame in which
        // the switcher calls it. The counter must therefore be set before the transition starts.
        switchedOnFrame = frame;
        // Sampled inside the callback to show that the target is not loaded when the callback
        // runs.
        requestedBeforeSwitch = loaded(kLobby);
    });

    // Frame 0 is the call itself: shown in front, the first step of this frame's time taken.
    const std::vector<float> alphas = {0.25f, 0.5f,  0.75f,        1.f,          1.f,  1.f,
                                       1.f,   1.f,   0.175f / 0.3f, 0.05f / 0.3f, 0.f};
    for (frame = 0; frame < int(alphas.size()); ++frame) {
        // Frame 0 is checked without a step, because the transition call has already taken the
        // first 0.25 of the fade.
        if (frame > 0) world.step(kDt);
        EXPECT_TRUE(shown(overlay)) << frame;
        EXPECT_NEAR(overlay->alpha(), alphas[std::size_t(frame)], 1e-5f) << frame;
        if (frame == 0) { EXPECT_TRUE(inFront(overlay)); }
        if (frame < 4) { EXPECT_EQ(switchedOnFrame, -1) << frame; }
        if (frame == 4) { EXPECT_FALSE(loaded(kLobby)) << "the load is applied at the start of the next frame"; }
        if (frame == 5) { EXPECT_TRUE(loaded(kLobby)); }
    }
    EXPECT_EQ(switchedOnFrame, 4);
    EXPECT_FALSE(requestedBeforeSwitch);
    world.step(kDt);
    EXPECT_FALSE(shown(overlay));
    EXPECT_NE(InitScript::instance(), nullptr) << "the start-up object survives the load it caused";
    EXPECT_EQ(CanvasGlobal::instance(), canvas);
}

// The fade runs on scaled time. The 20 frames add up to 2.5 s, longer than the whole 1.3 s
// transition, yet alpha stays at the 0.25 reached in the call. With the scale back at 1, four more
// frames lead to the callback, as in an unhindered run.
TEST_F(ZorvFoundationSceneSwitcher, TimeScaleZeroHoldsTheFade) {
    CanvasGroup* overlay = canvas->groupSceneTransition.get();
    bool switched = false;
    SceneSwitcher::performSceneTransition2(kLobby, LoadSceneMode::Single, [&] { switched = true; });
    Engine::Time::setTimeScale(0.f);
    world.steps(20, kDt);
    EXPECT_NEAR(overlay->alpha(), 0.25f, 1e-6f);
    EXPECT_FALSE(switched);
    Engine::Time::setTimeScale(1.f);
    world.steps(4, kDt);
    EXPECT_TRUE(switched);
}

// With the fade flag off the timing arguments have no effect: the callback has run when the call
// returns and neither overlay appears. The load itself still waits for the next frame.
TEST_F(ZorvFoundationSceneSwitcher, SwitchWithoutFadeRunsTheCallBackAndRequestsBeforeReturning) {
    bool switched = false;
    SceneSwitcher::performSceneTransition(kLobby, LoadSceneMode::Single, false, 0.5f, 0.5f, 0.3f,
                                          [&] { switched = true; });
    EXPECT_TRUE(switched);
    EXPECT_FALSE(shown(canvas->groupSceneTransition.get()));
    EXPECT_FALSE(shown(canvas->loadingSceneBattle.get()));
    world.step(kDt);
    EXPECT_TRUE(loaded(kLobby));
}

TEST_F(ZorvFoundationSceneSwitcher, OnlyTheFightSceneUsesTheFightLoadingOverlay) {
    struct Case {
        const char* scene;
        LoadSceneMode mode;
        bool fightOverlay;
    };
    // The fight comes first and is loaded additively; the two single loads after it replace what
    // is there. One canvas serves all three cases, so a case must end with both overlays hidden
    // before the next begins.
    const Case cases[] = {{kFight, LoadSceneMode::Additive, true},
                          {kBoard, LoadSceneMode::Single, false},
                          {kLobby, LoadSceneMode::Single, false}};
    for (const Case& c : cases) {
        SceneSwitcher::performSceneTransition2(c.scene, c.mode, {});
        EXPECT_EQ(shown(canvas->loadingSceneBattle.get()), c.fightOverlay) << c.scene;
        EXPECT_EQ(shown(canvas->groupSceneTransition.get()), !c.fightOverlay) << c.scene;
        // Twelve frames are 1.5 s, enough for the 1.3 s transition and the extra frame that hides
        // the overlay.
        world.steps(12, kDt);
        EXPECT_FALSE(shown(canvas->loadingSceneBattle.get()));
        EXPECT_FALSE(shown(canvas->groupSceneTransition.get()));
    }
}

TEST_F(ZorvFoundationSceneSwitcher, FightLoadsOverTheBoardAndReturnsToItsSurvivors) {
    SceneManager::loadSceneNow(kBoard);
    // Kept as a raw pointer to compare identity after the round trip: a board that had been loaded
    // afresh would have a different Map object.
    GameObject* map = root(kBoard, "Map");
    GameObject* paused = root(kBoard, "Paused");

    // The fight set-up, as the fight controller does it once its scene is there.
    auto setUpFight = [] {
        SceneSwitcher::activateSceneRoots(kBoard, false, &IngameResourceHolder::instance()->rootName);
        SceneSwitcher::changedActiveScene(kFight);
    };
    SceneSwitcher::performSceneTransition2(kFight, LoadSceneMode::Additive, {});
    // The load is requested at frame 4 and applied at frame 5, the earliest point at which the
    // fight can be set up.
    world.steps(5, kDt);
    ASSERT_TRUE(loaded(kFight));
    ASSERT_TRUE(loaded(kBoard)) << "an additive load keeps the board";
    setUpFight();
    EXPECT_EQ(SceneManager::activeScene()->name(), kFight);
    EXPECT_FALSE(map->activeSelf());
    EXPECT_FALSE(root(kBoard, "Hud")->activeSelf());
    EXPECT_TRUE(root(kBoard, "Map2")->activeSelf());
    // Completes twelve frames, so the first overlay is gone before the return starts its own.
    world.steps(7, kDt);

    int frame = 0;
    int switchedOnFrame = -1;
    std::string activeAtSwitch;
    bool boardShownAtSwitch = false;
    // By the time this callback runs, the switcher has already made the board active and shown its
    // listed roots again. The fight is still loaded and goes one frame later.
    SceneSwitcher::backActiveToScene(kBoard, kFight, [&] {
        switchedOnFrame = frame;
        activeAtSwitch = SceneManager::activeScene()->name();
        boardShownAtSwitch = root(kBoard, "Map")->activeSelf() && root(kBoard, "Hud")->activeSelf();
    });
    EXPECT_TRUE(shown(canvas->groupSceneTransition.get()));
    EXPECT_FALSE(shown(canvas->loadingSceneBattle.get()));
    for (frame = 1; frame <= 4; ++frame) world.step(kDt);
    EXPECT_EQ(switchedOnFrame, 4);
    EXPECT_EQ(activeAtSwitch, kBoard);
    EXPECT_TRUE(boardShownAtSwitch);
    EXPECT_TRUE(loaded(kFight)) << "the unload is applied on the next frame";
    world.step(kDt);
    EXPECT_FALSE(loaded(kFight));
    EXPECT_EQ(root(kBoard, "Map"), map) << "the board's own objects survive the trip";
    EXPECT_TRUE(root(kBoard, "Map2")->activeSelf());
    EXPECT_FALSE(paused->activeSelf()) << "only what the fight set-up hid comes back";
    // Four frames to the callback, one for the unload and these six make eleven, the frame in
    // which the overlay is switched off.
    world.steps(6, kDt);
    EXPECT_FALSE(shown(canvas->groupSceneTransition.get()));
}

TEST_F(ZorvFoundationSceneSwitcher, ActivateSceneRootsMatchesNamesExactlyOrTakesAll) {
    SceneManager::loadSceneNow(kBoard);
    // Map matches one root. The lower-case hud matches none, so Hud stays active, and Map2 is
    // untouched because names are compared whole.
    const std::vector<std::string> names = {"Map", "hud"};
    SceneSwitcher::activateSceneRoots(kBoard, false, &names);
    EXPECT_FALSE(root(kBoard, "Map")->activeSelf());
    EXPECT_TRUE(root(kBoard, "Hud")->activeSelf());
    EXPECT_TRUE(root(kBoard, "Map2")->activeSelf());

    // An empty list means all roots, just as a null pointer does. Paused is therefore switched on
    // here too, although it was inactive when the board was built.
    const std::vector<std::string> none;
    SceneSwitcher::activateSceneRoots(kBoard, true, &none);
    for (const char* name : {"Map", "Hud", "Map2", "Paused", "Holder"}) EXPECT_TRUE(root(kBoard, name)->activeSelf()) << name;
    SceneSwitcher::activateSceneRoots(kBoard, false, nullptr);
    for (const char* name : {"Map", "Hud", "Map2", "Paused", "Holder"}) EXPECT_FALSE(root(kBoard, name)->activeSelf()) << name;
    // An unknown scene name is accepted and has no effect; the test passes as long as the call
    // returns.
    SceneSwitcher::activateSceneRoots("NoSuchScene", true, nullptr);
}

// The first recorder stays the instance when a second one appears, and its values survive a single
// load. The Win written to the later copy must not reach it, so Lose is still there afterwards.
TEST_F(ZorvFoundationSceneSwitcher, SessionRecorderKeepsTheFirstCopyAcrossLoads) {
    auto* recorder = world.create("Recorder")->addComponent<SessionRecorder>();
    auto* later = world.create("Recorder2")->addComponent<SessionRecorder>();
    EXPECT_EQ(SessionRecorder::instance(), recorder);
    EXPECT_EQ(recorder->lastGameResult(), GameResult::None);
    EXPECT_EQ(recorder->lastSelectedPlayMode(), PlayMode::None);
    recorder->setLastGameResult(GameResult::Lose);
    recorder->onCompletedGame();
    later->setLastGameResult(GameResult::Win);

    SceneSwitcher::performSceneTransition(kLobby, LoadSceneMode::Single, false, 0, 0, 0, {});
    world.step(kDt);
    ASSERT_EQ(SessionRecorder::instance(), recorder);
    EXPECT_EQ(recorder->lastGameResult(), GameResult::Lose);
    EXPECT_EQ(recorder->completedGameCount(), 1);

    Engine::Time::setTimeScale(1.5f);
    // Remembers the current 1.5 and sets 0; restoring must give back 1.5 and not a plain 1.
    recorder->saveTimeScaleNSetNewOne(0.f);
    EXPECT_EQ(Engine::Time::timeScale(), 0.f);
    recorder->restoreSavedTimeScale();
    EXPECT_EQ(Engine::Time::timeScale(), 1.5f);
    // The engine's time scale is static state, so it goes back to 1 before the test ends.
    Engine::Time::setTimeScale(1.f);
}
