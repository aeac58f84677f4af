/*
 * Steps the loading screen frame by frame from the start scene to the board or the lobby, and
 * checks what consent answers store and start. The flow is one chain: the loaders come on, the bar
 * fills, and then the tutorial setting decides which scene follows. The frame length is fixed, so
 * the tests can name the exact frame of a change. Settings, stage id and the platform's call log
 * are reached through static functions, so what a test needs in them is set before the start scene
 * loads.
 */
#include <gtest/gtest.h>

#include "Helper/BattleSession.h"
#include "Helper/SettingsStore.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Ui/LoadingScene.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/platform/Publisher.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::SceneManager;
using Engine::Testing::TestWorld;

namespace {
// A power of two: 0.1 s of loader wait is 2 frames, the 5 s bar exactly 80.
constexpr float kDt = 0.0625f;

class ZorvFoundationLoadingScene : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameScenes();
        // The board scene comes with the run; until it is registered a bare one stands in.
        if (!SceneManager::hasScene(SceneSwitcher::kSceneBoard))
            SceneManager::registerScene(SceneSwitcher::kSceneBoard, [](Engine::Scene& s) { s.createRoot("Board"); });
        // The stage id is static and outlives a single test, so it goes back to 0; a later 1 then
        // proves that this run chose the stage.
        BattleSession::setStageId(0);
    }
    // Loads the start scene at once and keeps its screen. Settings that steer the flow must be
    // written before this call. The screen pointer is valid only while the start scene lives.
    void start() {
        SceneManager::loadSceneNow(kStartSceneName);
        screen = LoadingScene::instance();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->objectsToLoad.size(), 2u);
    }
    float bar() const { return screen->loadingBar->value(); }
    bool loaderOn(size_t i) const { return screen->objectsToLoad[i]->activeSelf(); }
    std::string activeScene() const { return SceneManager::activeScene() ? SceneManager::activeScene()->name() : ""; }

    TestWorld world;
    LoadingScene* screen = nullptr;
};
} // namespace

// Counted in frames: the first loader comes on at frame 1, the second at 3, the wait after it ends
// at 5, the bar first moves at 6, is full at 85, and the board is chosen at 86.
TEST_F(ZorvFoundationLoadingScene, LoadersComeOnATenthApartThenTheBarFillsForFiveSecondsAndTheFirstStartEntersTheBoard) {
    start();
    EXPECT_FALSE(loaderOn(0)) << "loaders wait for the first frame";
    world.step(kDt);
    EXPECT_TRUE(loaderOn(0));
    EXPECT_FALSE(loaderOn(1));
    EXPECT_FLOAT_EQ(bar(), 0.f);
    // One frame is 0.0625 s, short of the 0.1 s wait; two make 0.125 s and pass it.
    world.steps(2, kDt);
    EXPECT_TRUE(loaderOn(1)) << "0.1 s later";
    world.steps(2, kDt);
    EXPECT_FLOAT_EQ(bar(), 0.f) << "the wait after the last loader, then one frame";
    world.step(kDt);
    EXPECT_FLOAT_EQ(bar(), kDt / 5.f) << "the bar starts moving";
    // With the frame above this makes 80 steps of 0.0625 / 5 = 0.0125, which add up to exactly 1.
    world.steps(79, kDt);
    EXPECT_FLOAT_EQ(bar(), 1.f);
    EXPECT_EQ(activeScene(), kStartSceneName) << "5 s of bar have passed, but not less than 0";
    EXPECT_EQ(BattleSession::stageId(), 0);
    world.step(kDt);
    EXPECT_FLOAT_EQ(bar(), 1.f);
    EXPECT_EQ(BattleSession::stageId(), 1) << "entered: stage 1 chosen";
    EXPECT_FALSE(SettingsStore::hasPresentedTutorial()) << "not before the board scene has loaded";
    // The canvas group outlives the start scene for the length of its fade. A Ref is taken now
    // because it turns false when the object is destroyed, which a plain pointer could not show.
    Engine::Ref<Engine::CanvasGroup> loadingScreen = screen->rootCanvas;

    world.step(kDt);
    EXPECT_EQ(activeScene(), SceneSwitcher::kSceneBoard);
    world.step(kDt);
    EXPECT_TRUE(SettingsStore::hasPresentedTutorial()) << "written once the board scene is there";
    ASSERT_TRUE(loadingScreen);
    EXPECT_LT(loadingScreen->alpha(), 1.f) << "the loading screen fades over the board";
    world.advance(0.5, kDt);
    EXPECT_FALSE(loadingScreen) << "faded out and destroyed";
}

TEST_F(ZorvFoundationLoadingScene, ALaterStartEntersTheLobby) {
    // The setting has to be there before the scene starts, since it picks the lobby over the
    // board.
    SettingsStore::setPresentedTutorial();
    start();
    // 5.5 s is 88 frames, just past the frame at which the board path above changes scene.
    world.advance(5.5, kDt);
    EXPECT_EQ(activeScene(), SceneSwitcher::kSceneLobby);
    EXPECT_EQ(BattleSession::stageId(), 0) << "the lobby path picks no stage";
}

TEST_F(ZorvFoundationLoadingScene, ProductsLoadedEndsTheBarAtItsFirstFrame) {
    start();
    // Three frames bring both loaders on, so the event arrives during the wait before the bar.
    // That wait is not cut short: two more frames still show 0.
    world.steps(3, kDt);
    EventBus::TriggerEvent(IapItemLoadedEvent{});
    EXPECT_TRUE(screen->isIapLoaded);
    world.steps(2, kDt);
    EXPECT_FLOAT_EQ(bar(), 0.f);
    world.step(kDt);
    EXPECT_FLOAT_EQ(bar(), 1.f) << "jumps to 1 at the first frame of the bar";
    // The stage is chosen in the same frame as the jump; a bar that fills by time needs one frame
    // more.
    EXPECT_EQ(BattleSession::stageId(), 1);
}

// The default of -1 tells a missing entry apart from a stored 0, so the second check proves that a
// denial is written and not merely absent.
TEST_F(ZorvFoundationLoadingScene, ConsentAnswersAreStoredAtOnce) {
    start();
    screen->consentAgreed();
    EXPECT_EQ(Engine::PlainSettings::getInt(LoadingScene::kConsentKey, -1), 1);
    LoadingScene::consentDenied();
    EXPECT_EQ(Engine::PlainSettings::getInt(LoadingScene::kConsentKey, -1), 0);
}

// Attribution and personalised adverts wait for an agreed consent; the platform's log says which
// it did at each answer.
TEST_F(ZorvFoundationLoadingScene, AttributionAndPersonalisedAdvertsStartOnlyOnceConsentIsAgreed) {
    using Engine::Publisher;
    // The return type is spelled out so that the log comes back by reference. By value, the two
    // iterators used for the tail below would belong to different temporary copies.
    const auto calls = []() -> const std::vector<std::string>& { return Publisher::calls(); };
    start();
    EXPECT_FALSE(Publisher::isAttributionStarted()) << "nothing answered yet";
    EXPECT_FALSE(Publisher::arePersonalisedAds());
    Publisher::trackAttribution("first_open");
    EXPECT_EQ(calls().back(), "attribution first_open dropped: not started");

    LoadingScene::consentDenied();
    EXPECT_FALSE(Publisher::isAttributionStarted());
    EXPECT_FALSE(Publisher::arePersonalisedAds());
    EXPECT_EQ(calls().back(), "adverts not personalised");
    Publisher::startAttribution();
    EXPECT_EQ(calls().back(), "attribution refused: no consent") << "the platform itself refuses without consent";

    screen->consentAgreed();
    EXPECT_TRUE(Publisher::isAttributionStarted());
    EXPECT_TRUE(Publisher::arePersonalisedAds());
    // The last three log lines, in order: consent has to be granted first, because the platform
    // refuses to start attribution without it.
    const std::vector<std::string> tail(calls().end() - 3, calls().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"consent granted", "attribution started", "adverts personalised"}));
    Publisher::trackAttribution("first_open");
    EXPECT_EQ(calls().back(), "attribution first_open");
}
