/*
 * Drives the popups that frame a run, such as the round and fight loading screens, the in-run
 * settings and the revival offer, over the stage 1 board from BoardRun. Each test opens a popup on
 * the global canvas, advances world time or taps a part by id, and then looks the popup up again.
 * Timed popups are sampled just before and just after their deadline. Callbacks are counted, so
 * one that runs early, twice or not at all makes a test fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Helper/SettingsStore.h"
#include "Popup/ILvReviveHero.h"
#include "Popup/PopupGzBossBonus.h"
#include "Popup/PopupIngameToast.h"
#include "Popup/PopupLoadBattle.h"
#include "Popup/PopupLoadRound.h"
#include "Popup/PopupLoading.h"
#include "Popup/PopupMecenaryRevival.h"
#include "Popup/PopupRoundWarning.h"
#include "Popup/PopupSettingInGame.h"
#include "ZorvFoundation/Ui/Dialog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/Popup/RunPopupTestSupport.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Testing::BoardRun;

namespace {

class RunFlowPopups : public BoardRun {
protected:
    // An empty string stands for a missing object as well as for one without a Text, so a wrong id
    // shows up as a failed comparison and not as a crash.
    std::string textOf(GameObject* object) const {
        Text* text = object ? object->getComponent<Text>() : nullptr;
        return text ? text->text() : "";
    }
    // Raised by the callbacks handed to the popups. The fixture is built anew for each test, so it
    // starts at 0.
    int calls = 0;
};

} // namespace

TEST_F(RunFlowPopups, TheNextRoundScreenClosesAfterTwoSecondsOfRunTimeAndThenLoadsTheRound) {
    // The pause comes before the popup opens, so none of its two seconds can pass during the three
    // seconds of world time below.
    gc->pause();
    showPopupLoadRound(*canvas, [this] { ++calls; });
    world.advance(3.0);
    ASSERT_NE(shown<PopupLoadRound>(), nullptr) << "run time stands still while the run is paused";
    Transform* hero = part<PopupLoadRound>("heroContainer")->transform();
    ASSERT_EQ(hero->childCount(), 1) << "hero 1 strikes on the screen";
    EXPECT_FLOAT_EQ(hero->child(0)->localScale().x, 1.25f);

    Keldo::Testing::expectScreenshot(world, "next_round_screen");
    gc->resume();
    world.advance(1.9);
    EXPECT_FALSE(shown<PopupLoadRound>()->isClosing());
    // 1.9 + 0.15 = 2.05 s of run time, just past the two seconds. The close may be under way or
    // complete here, so both states are accepted.
    world.advance(0.15);
    EXPECT_TRUE(shown<PopupLoadRound>() == nullptr || shown<PopupLoadRound>()->isClosing());
    EXPECT_EQ(calls, 0) << "the round loads once the close has completed";
    // Leaves time for the close to finish, as the callback runs only after it.
    world.advance(0.4);
    EXPECT_EQ(shown<PopupLoadRound>(), nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(RunFlowPopups, ABackPressOnTheNextRoundScreenStillLoadsTheRoundOnce) {
    showPopupLoadRound(*canvas, [this] { ++calls; });
    world.advance(0.5);
    world.pressBack();
    world.advance(0.5);
    EXPECT_EQ(shown<PopupLoadRound>(), nullptr);
    EXPECT_EQ(calls, 1) << "a round that is never loaded leaves the run stuck";
    // The total is now 3.5 s, well past the two seconds, so a wait left running by the early close
    // would have raised the count to 2.
    world.advance(2.5);
    EXPECT_EQ(calls, 1) << "the screen's own wait does not load it again";
}

TEST_F(RunFlowPopups, TheRoundWarningStaysFourSecondsAndIgnoresTheBackKey) {
    showPopupRoundWarning(*canvas);
    world.advance(1.0);
    world.pressBack();
    // 1.0 + 2.9 = 3.9 s, just short of the four seconds. A back press that had worked at 1.0 s
    // would have closed the screen by now.
    world.advance(2.9);
    ASSERT_NE(shown<PopupRoundWarning>(), nullptr);
    EXPECT_FALSE(shown<PopupRoundWarning>()->isClosing());
    world.advance(0.5);
    EXPECT_EQ(shown<PopupRoundWarning>(), nullptr);
}

TEST_F(RunFlowPopups, TheFightLoadingScreenClosesAfterOneSecondAndThenRunsItsCallBack) {
    auto* popup = canvas->showPopup<PopupLoadBattle>();
    ASSERT_NE(popup, nullptr);
    popup->setData([this] { ++calls; });
    world.advance(0.95);
    EXPECT_FALSE(popup->isClosing());
    EXPECT_EQ(calls, 0);
    // 0.95 + 0.45 = 1.4 s, which covers the one-second wait and the close after it. The popup is
    // looked up afresh from here on, not through the earlier pointer.
    world.advance(0.45);
    EXPECT_EQ(shown<PopupLoadBattle>(), nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(RunFlowPopups, LoadingAndInRunToastShowTheirTextAndIgnoreTheBackKey) {
    showPopupLoading(*canvas, "Saving the run");
    EXPECT_EQ(textOf(part<PopupLoading>("textContent")), "Saving the run");
    world.pressBack();
    world.advance(1.0);
    EXPECT_NE(shown<PopupLoading>(), nullptr);
    // The back key does nothing here, so the loading popup has to be closed by code before the
    // toast is tried.
    shown<PopupLoading>()->close();
    world.advance(0.5);

    showPopupIngameToast(*canvas, "A boss draws near");
    EXPECT_EQ(textOf(part<PopupIngameToast>("textContent")), "A boss draws near");
    world.pressBack();
    world.advance(1.0);
    EXPECT_NE(shown<PopupIngameToast>(), nullptr);
}

TEST_F(RunFlowPopups, TheInRunSettingsPauseTheRunWhileOpenAndToggleBetweenZeroAndOne) {
    // A start value that is neither 0 nor 1 tells the two possible behaviours apart: switching
    // back on must give 1 and not 0.4.
    SettingsStore::setMusicVolume(0.4f);
    showPopupSettingInGame(*canvas);
    world.steps(2);
    EXPECT_TRUE(gc->isPaused());
    EXPECT_TRUE(part<PopupSettingInGame>("onMusic")->activeSelf());
    tapOn<PopupSettingInGame>("buttonMusic");
    EXPECT_EQ(SettingsStore::music(), 0.f);
    EXPECT_FALSE(part<PopupSettingInGame>("onMusic")->activeSelf());
    EXPECT_TRUE(part<PopupSettingInGame>("offMusic")->activeSelf());
    tapOn<PopupSettingInGame>("buttonMusic");
    EXPECT_EQ(SettingsStore::music(), 1.f) << "on is 1, never the volume it had";
    // The setting is read first and compared with its opposite, so the test holds whichever way
    // vibration starts.
    const bool vibration = SettingsStore::isVibrationEnabled();
    tapOn<PopupSettingInGame>("buttonVibration");
    EXPECT_NE(SettingsStore::isVibrationEnabled(), vibration);
    // The clock is compared for exact equality, since a paused run must not add even one small
    // step in the half second.
    const float time = gc->time();
    world.advance(0.5);
    EXPECT_EQ(gc->time(), time);

    tapOn<PopupSettingInGame>("close");
    world.advance(0.5);
    EXPECT_EQ(shown<PopupSettingInGame>(), nullptr);
    EXPECT_FALSE(gc->isPaused());
    world.advance(0.2);
    EXPECT_GT(gc->time(), time);
}

// The right button of the dialog cancels. Cancelling does not lead back to the settings: both
// popups go, the run resumes and the board stays the active scene.
TEST_F(RunFlowPopups, QuittingAndThenCancellingClosesTheSettingsAndResumesTheRun) {
    showPopupSettingInGame(*canvas);
    world.steps(2);
    tapOn<PopupSettingInGame>("buttonQuit");
    // Held in a Ref because it is tested again after the dialog has closed, when the object may no
    // longer exist.
    Ref<GameObject> dialog(canvas->cachedPopup("DialogTwoButton"));
    ASSERT_TRUE(dialog && dialog->activeInHierarchy());
    world.tap(Keldo::Testing::centreOf(dialog->findDescendant("buttonRight")));
    world.advance(1.0);
    EXPECT_FALSE(dialog && dialog->activeInHierarchy());
    EXPECT_EQ(shown<PopupSettingInGame>(), nullptr);
    EXPECT_FALSE(gc->isPaused());
    EXPECT_EQ(SceneManager::activeScene()->name(), SceneSwitcher::kSceneBoard);
}

TEST_F(RunFlowPopups, QuittingAndConfirmingGoesToTheLobby) {
    showPopupSettingInGame(*canvas);
    world.steps(2);
    tapOn<PopupSettingInGame>("buttonQuit");
    GameObject* dialog = canvas->cachedPopup("DialogTwoButton");
    ASSERT_TRUE(dialog && dialog->activeInHierarchy());
    world.tap(Keldo::Testing::centreOf(dialog->findDescendant("buttonLeft")));
    // The scene change can destroy the dialog, so the raw pointer is dropped before time advances.
    dialog = nullptr;
    world.advance(1.5);
    EXPECT_EQ(SceneManager::activeScene()->name(), SceneSwitcher::kSceneLobby);
    EXPECT_EQ(shown<PopupSettingInGame>(), nullptr);
}

TEST_F(RunFlowPopups, TheRevivalOfferHasOneRowPerFallenHeroInOrder) {
    PlayerMain* player = PlayerMain::instance();
    ASSERT_NE(player, nullptr);
    const auto& heroes = PersistenceAsset::instance().listHero;
    ASSERT_GE(heroes.size(), 2u);
    std::vector<std::shared_ptr<RHero>> fallen;
    // Two different heroes, so that a swapped order would show in the pointer comparisons below.
    for (size_t i = 0; i < 2; ++i) {
        fallen.push_back(std::make_shared<RHero>());
        fallen.back()->setData(player, &heroes[i], 1);
    }
    showPopupMecenaryRevival(*canvas, fallen);
    Transform* rows = part<PopupMecenaryRevival>("layoutSpawn")->transform();
    ASSERT_EQ(rows->childCount(), 2);
    EXPECT_EQ(rows->child(0)->gameObject()->getComponent<ILvReviveHero>()->hero(), fallen[0]);
    EXPECT_EQ(rows->child(1)->gameObject()->getComponent<ILvReviveHero>()->hero(), fallen[1]);
    tapOn<PopupMecenaryRevival>("close");
    world.advance(0.5);
    EXPECT_EQ(shown<PopupMecenaryRevival>(), nullptr);
}

TEST_F(RunFlowPopups, TheBossBonusFlashesAndClosesByItsTimeScaledSchedule) {
    canvas->showPopup<PopupGzBossBonus>();
    // d = 2 at scale 1: one wheel round (its six steps of 0.6 / 3 s), then 1 s to the close.
    world.advance(2.1);
    // Six steps of 0.2 s make 1.2 s, and the last second brings the close to about 2.2 s. At 2.1 s
    // the popup must still be open, and at 2.7 s it must be gone.
    ASSERT_NE(shown<PopupGzBossBonus>(), nullptr);
    EXPECT_FALSE(shown<PopupGzBossBonus>()->isClosing());
    EXPECT_LT(shown<PopupGzBossBonus>()->coloringBg->color().a, 0.05f) << "faded out";
    world.advance(0.6);
    EXPECT_EQ(shown<PopupGzBossBonus>(), nullptr);
}
