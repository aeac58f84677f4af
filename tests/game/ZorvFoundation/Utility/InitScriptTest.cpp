/*
 * Follows the startup object frame by frame by replacing the global startup lists with steps that
 * write their names into a journal. Store steps and helper init run while the object is being
 * created, late steps and lateInit on the next frame, and outside services one per frame after
 * that. Callbacks that wait for completion run on the second frame, once the completion flag is
 * set. The lists must be in place before the object is created and are restored after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenManager.h"
#include "ZorvFoundation/Utility/BackPressHandler.h"
#include "ZorvFoundation/Utility/Device.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/StartupLists.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;
using Lines = std::vector<std::string>;

namespace {

class Helper : public IHelperInit {
public:
    Helper(std::string tag, Lines* journal) : tag_(std::move(tag)), journal_(journal) {}
    void init() override { journal_->push_back(tag_ + ".init"); }
    void lateInit() override { journal_->push_back(tag_ + ".late"); }

private:
    std::string tag_;
    // Borrowed from the fixture, which declares the journal before the helpers so that it outlives
    // them.
    Lines* journal_;
};

class InitScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartupWork work;
        work.storeStartup = {[this] { note("settings"); }, [this] { note("stamina"); }};
        work.helpers = {&first, &second};
        // Looks up onLate when the step runs, not when the list is built, so a test can still set
        // it after boot().
        work.lateStartup = {[this] { note("ads"); }, [this] { if (onLate) onLate(); }};
        work.outsideServices = {{"cloud", [this] { note("cloud"); }}, {"empty", [this] { note("empty"); }}};
        StartupLists::replace(work);
    }
    // The steps capture this fixture, so they must not stay in the global lists once it is
    // destroyed.
    void TearDown() override { StartupLists::restore(); }

    void note(const std::string& line) { journal.push_back(line); }
    Lines take() { return std::exchange(journal, {}); }
    // The first startup phase has already run when this returns, so a test can read its lines
    // without a step.
    InitScript* boot() { return world.create("boot")->addComponent<InitScript>(); }
    std::function<void()> marker(const std::string& line) {
        // Copies the text, because the callback may run frames after the caller's string is gone.
        return [this, line] { note(line); };
    }

    TestWorld world;
    Lines journal;
    Helper first{"resources", &journal};
    Helper second{"quests", &journal};
    std::function<void()> onLate;
};

} // namespace

TEST_F(InitScriptTest, StartupRunsOverThreeFramesAndWaitingCallbacksRunLast) {
    InitScript* init = boot();
    EXPECT_EQ(InitScript::instance(), init);
    EXPECT_EQ(take(), (Lines{"settings", "stamina", "resources.init", "quests.init"}));
    init->waitForInitializationComplete(marker("frame0 callback"));
    // A null callback is accepted and dropped; it must neither be called nor hold up the others.
    init->waitForInitializationComplete(nullptr);
    // Hands in a callback from inside the late phase, which is still before completion, so it
    // queues behind the frame 0 one.
    onLate = [&] { init->waitForInitializationComplete(marker("frame1 callback")); };

    world.step();
    EXPECT_EQ(take(), (Lines{"ads", "resources.late", "quests.late", "cloud"}));
    EXPECT_FALSE(init->isInitializationComplete());

    init->waitForInitializationComplete([&] {
        note(init->isInitializationComplete() ? "complete" : "incomplete");
    });
    world.step();
    EXPECT_TRUE(init->isInitializationComplete());
    // The waiting callbacks run in the order they were handed in and ahead of that frame's outside
    // service, and they already see the flag as true.
    EXPECT_EQ(take(), (Lines{"frame0 callback", "frame1 callback", "complete", "empty"}));

    world.steps(3);
    EXPECT_TRUE(take().empty()) << "nothing runs twice";
}

TEST_F(InitScriptTest, CallbackHandedInFromAWaitingCallbackRunsAtOnce) {
    InitScript* init = boot();
    init->waitForInitializationComplete([&] {
        note("outer begin");
        // Initialisation already counts as complete here, so this runs inside the outer callback
        // and overtakes "second", which was queued earlier.
        init->waitForInitializationComplete(marker("inner"));
        note("outer end");
    });
    init->waitForInitializationComplete(marker("second"));
    world.step();
    take();
    world.step();
    EXPECT_EQ(take(), (Lines{"outer begin", "inner", "outer end", "second", "empty"}));

    init->waitForInitializationComplete(marker("after"));
    init->waitForInitializationComplete(nullptr);
    EXPECT_EQ(take(), (Lines{"after"}));
}

TEST_F(InitScriptTest, ThrowingOutsideServiceIsLoggedAndTheNextRunsNextFrame) {
    StartupWork work;
    // Replaces the whole fixture set, so there are no store steps, helpers or late steps to write
    // lines of their own.
    work.outsideServices = {{"analytics", [] { throw std::runtime_error("no network"); }},
                            {"cloud", [this] { note("cloud:" + std::to_string(Time::frameCount())); }}};
    StartupLists::replace(work);
    // Announced before the step that logs it.
    world.expectError("outside service 'analytics' failed to start: no network");
    boot();
    world.step();
    EXPECT_TRUE(journal.empty());
    int64_t failedOn = Time::frameCount();
    world.step();
    // A failed service still uses up its frame: if it throws on frame 7, the next one starts on
    // frame 8.
    EXPECT_EQ(take(), (Lines{"cloud:" + std::to_string(failedOn + 1)}));
}

TEST_F(InitScriptTest, ThrowingLateInitEndsThatFrameAndInitialisationNeverCompletes) {
    InitScript* init = boot();
    take();
    onLate = [] { throw std::runtime_error("late failure"); };
    init->waitForInitializationComplete(marker("callback"));
    world.expectError("ended by an exception: late failure");
    world.steps(3);
    // After the throw both lateInit lines and the waiting callback are missing, while the outside
    // services still start one after another.
    EXPECT_EQ(take(), (Lines{"ads", "cloud", "empty"}));
    EXPECT_FALSE(init->isInitializationComplete());
}

TEST_F(InitScriptTest, AppliesEngineSettingsAndCarriesTheBackKeyHandler) {
    // These four values all differ from the ones expected below, so a setting that startup failed
    // to apply would show.
    Application::setTargetFrameRate(30);
    Input::setMultiTouchEnabled(true);
    TweenManager::setCapacity(10, 2);
    Log::setEnabled(false);
    InitScript* init = boot();
    EXPECT_TRUE(Log::enabled());
    EXPECT_EQ(TweenManager::tweenCapacity(), 1000);
    EXPECT_EQ(TweenManager::sequenceCapacity(), 200);
    EXPECT_EQ(Application::targetFrameRate(), 120);
    EXPECT_TRUE(Application::screenNeverSleeps());
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_EQ(Device::screenOrientation(), DisplayOrientation::Portrait);
    EXPECT_EQ(Device::screenWidth, 1080);
    EXPECT_NE(init->getComponent<BackPressHandler>(), nullptr);
}

TEST_F(InitScriptTest, LoadingTheStartSceneAgainKeepsOneStartupObjectAndRunsNothingAgain) {
    // Builds a fresh startup object on every load, which is what makes the second load try to
    // create a duplicate.
    SceneManager::registerScene("InitTestStart", [](Scene& scene) {
        scene.createRoot("boot")->addComponent<InitScript>();
        scene.createRoot("loader");
    });
    SceneManager::loadSceneNow("InitTestStart");
    InitScript* init = InitScript::instance();
    ASSERT_NE(init, nullptr);
    // The rest of the scene must stay active even though the startup object itself is kept across
    // loads.
    EXPECT_TRUE(SceneManager::activeScene()->findRoot("loader")->activeInHierarchy());
    world.steps(3);
    ASSERT_TRUE(init->isInitializationComplete());
    take();

    SceneManager::loadScene("InitTestStart");
    world.steps(3);
    // The same object has to survive; a replacement would also have written its startup lines
    // again.
    EXPECT_EQ(InitScript::instance(), init);
    EXPECT_TRUE(take().empty());
    int copies = 0;
    for (Scene* scene : SceneManager::loadedScenes())
        for (GameObject* root : scene->rootObjects()) copies += root->getComponent<InitScript>() != nullptr;
    // The kept object may live outside the loaded scenes, so the persistent scene is counted too.
    for (GameObject* root : SceneManager::persistentScene().rootObjects())
        copies += root->getComponent<InitScript>() != nullptr;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(init->gameObject()->getComponents<BackPressHandler>().size(), 1u);
}

TEST_F(InitScriptTest, SequencesStartedOnItSurviveSceneLoads) {
    InitScript* init = boot();
    bool ran = false;
    // The half second runs out only after the scene change has been requested, so the delayed call
    // depends on its owner outliving the old scene.
    init->invoke([&] { ran = true; }, 0.5f);
    SceneManager::loadScene("TestScene");
    world.advance(1.0);
    EXPECT_TRUE(ran);
}
