/*
 * Plays a returning player's start in a simulated world: the start scene, the switch to the lobby,
 * and the two start-up popups there. Preferences written before the scene loads decide what kind
 * of player this is; after that the test only advances simulated time and taps. The popups are
 * reached through the CanvasGlobal singleton, and the steps build on each other, since the deal is
 * expected only after the reward has been closed.
 */
#include <gtest/gtest.h>

#include "Helper/SettingsStore.h"
#include "Popup/PopupDailyDeal.h"
#include "Popup/PopupDailyReward.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace Keldo;
using namespace Keldo::Engine;

namespace {
// Taps the middle of the object named `id` under `root`, as the player would.
void tapOn(Testing::TestWorld& world, GameObject* root, const char* id) {
    GameObject* part = root->findDescendant(id);
    ASSERT_NE(part, nullptr) << id;
    auto* rect = static_cast<RectTransform*>(part->transform());
    Canvas* canvas = part->getComponentInParent<Canvas>();
    const Vec2 centre = rect->worldRect().center();
    // The tap is given in canvas coordinates, so the world-space centre is converted through the
    // root canvas; a part without a canvas is tapped at its centre unchanged.
    world.tap(canvas ? canvas->rootCanvas()->worldToCanvas({centre.x, centre.y, 0}) : centre);
    world.steps(2);
}
} // namespace

// A returning player: the loading screen, then the lobby, where the daily reward opens and, once
// the player has closed it, the daily deal.
TEST(E2eStartToLobby, AReturningPlayerGoesFromTheLoadingScreenToTheLobbyAndItsStartupPopups) {
    Testing::TestWorld world;
    PreferenceStore::setInt(SettingsStore::kSessionCountKey, 1);
    PreferenceStore::setBool(SettingsStore::kPresentedTutorialKey, true);
    registerGameScenes();
    SceneManager::loadSceneNow(kStartSceneName);
    world.advance(5.0);
    EXPECT_EQ(SceneManager::activeScene()->name(), kStartSceneName) << "the bar is still filling";
    // The switch to the lobby must fall between 5.0 and 5.5 simulated seconds after the start
    // scene loads.
    world.advance(0.5);
    ASSERT_EQ(SceneManager::activeScene()->name(), SceneSwitcher::kSceneLobby);
    CanvasGlobal* canvas = CanvasGlobal::instance();
    ASSERT_NE(canvas, nullptr);
    world.advance(0.7);
    ASSERT_TRUE(canvas->isAlreadyShown<PopupDailyReward>());
    EXPECT_FALSE(canvas->isAlreadyShown<PopupDailyDeal>());

    tapOn(world, canvas->cachedPopup(CanvasGlobal::popupKey<PopupDailyReward>()), "close");
    world.advance(0.5);
    EXPECT_FALSE(canvas->isAlreadyShown<PopupDailyReward>());
    ASSERT_TRUE(canvas->isAlreadyShown<PopupDailyDeal>()) << "the deal follows once the reward has closed";
    tapOn(world, canvas->cachedPopup(CanvasGlobal::popupKey<PopupDailyDeal>()), "close");
    world.advance(0.5);
    EXPECT_FALSE(canvas->isAlreadyShown<PopupDailyDeal>());
}
