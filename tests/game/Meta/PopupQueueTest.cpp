/*
 * Checks the order in which popups appear, in a run and in the lobby. The in-run tests queue
 * runners that write to a journal when they open a popup, and the pause and resume hooks write to
 * the same journal, so one list shows the order of everything. The lobby tests load the real scene
 * with a chosen launch number and last result, then advance time in small steps to see which popup
 * comes when. The last test joins the battle menu button to the in-run queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Meta/MetaPopupQueueIngame.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::Testing::TestWorld;

namespace {
// Popups without an animator finish closing on the frame after close().
class InRunQueue : public ::testing::Test {
protected:
    void SetUp() override {
        queue = world.create("MetaPopupQueueIngame")->addComponent<MetaPopupQueueIngame>();
        // The hooks are static and capture this fixture, so TearDown has to clear them before the
        // journal they write to is gone.
        MetaPopupQueueIngame::pauseRun = [this] { journal.push_back("pause"); };
        MetaPopupQueueIngame::resumeRun = [this] { journal.push_back("resume"); };
        world.step();
    }
    void TearDown() override {
        MetaPopupQueueIngame::pauseRun = nullptr;
        MetaPopupQueueIngame::resumeRun = nullptr;
    }
    // A runner that opens a new popup named `name` and notes it.
    OztCallback<Popup*> opener(const std::string& name) {
        // The name is captured by value because the queue may call the runner long after opener
        // has returned. Popups are noted in the order they open, so opened[1] is the second one
        // shown, not the second one queued.
        return [this, name]() -> Popup* {
            journal.push_back("open " + name);
            Popup* popup = world.create(name)->addComponent<Popup>();
            popup->open();
            opened.push_back(popup);
            return popup;
        };
    }
    // close() only begins the closing; the steps let it finish and let the queue react before the
    // caller looks at the journal.
    void closeAndFinish(Popup* popup) {
        popup->close();
        world.steps(2);
    }

    TestWorld world;
    MetaPopupQueueIngame* queue = nullptr;
    std::vector<std::string> journal;
    std::vector<Popup*> opened;
};
} // namespace

TEST_F(InRunQueue, PopupsOpenOneAtATimeEachAfterThePreviousHasClosed) {
    queue->addPopupToQueue(opener("first"), false);
    EXPECT_EQ(journal, (std::vector<std::string>{"open first"})) << "an empty queue starts inside the enqueue";
    queue->addPopupToQueue(opener("second"), false);
    // The count includes the popup on screen: one open and one waiting make 2.
    EXPECT_EQ(queue->queuedCount(), 2);
    world.steps(30);
    EXPECT_EQ(opened.size(), 1u) << "waits for the first to close";
    opened[0]->close();
    EXPECT_EQ(opened.size(), 1u) << "not while it is still closing";
    world.steps(2);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(queue->currentPopup(), opened[1]);
    closeAndFinish(opened[1]);
    EXPECT_EQ(queue->queuedCount(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"open first", "open second"})) << "no pause asked, none resumed";
}

TEST_F(InRunQueue, ARunnerWhosePredicateSaysNoIsSkippedInTheSameCall) {
    queue->addPopupToQueue(opener("first"), false);
    // This runner asks for a pause too, yet the journal below holds none: a refused runner neither
    // opens nor pauses.
    queue->addPopupToQueue(opener("skipped"), true, [] { return false; });
    queue->addPopupToQueue(opener("third"), false, [] { return true; });
    opened[0]->close();
    world.steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"open first", "open third"}));
    // Only "third" is left, and it is the one open; the refused runner no longer counts.
    EXPECT_EQ(queue->queuedCount(), 1);
}

TEST_F(InRunQueue, APausingRunnerHoldsTheRunUntilItsPopupHasClosed) {
    queue->addPopupToQueue(opener("settings"), true);
    // The pause comes after the popup has opened, which is what lets a runner that opens nothing
    // leave the run alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"open settings", "pause"}));
    world.steps(10);
    opened[0]->close();
    EXPECT_EQ(journal.back(), "pause") << "still closing";
    world.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"open settings", "pause", "resume"}));
}

// Only a pause the queue made is undone: a popup queued without pausing leaves a run that
// something else paused as it is.
TEST_F(InRunQueue, APopupQueuedWithoutPausingDoesNotResumeTheRun) {
    queue->addPopupToQueue(opener("victory"), false);
    closeAndFinish(opened[0]);
    EXPECT_EQ(journal, (std::vector<std::string>{"open victory"}));
}

TEST_F(InRunQueue, ClearingClosesTheCurrentPopupAndDropsTheWaitingOnes) {
    queue->addPopupToQueue(opener("menu"), true);
    queue->addPopupToQueue(opener("waiting1"), false);
    queue->addPopupToQueue(opener("waiting2"), false);
    queue->closeCurrentPopupAndClear();
    // Clearing empties the count at once, while the popup itself is still on its way out.
    EXPECT_TRUE(opened[0]->isClosing());
    EXPECT_EQ(queue->queuedCount(), 0);
    world.steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"open menu", "pause"}))
        << "neither waiting popup opens, and the cleared popup's close resumes nothing";

    // A runner queued while a cleared popup is still closing starts at once, and the late close
    // of the cleared one does not end it.
    queue->addPopupToQueue(opener("after"), false);
    // "after" is open and "next" waits. The clear drops "next" and starts closing "after", so
    // "fresh" opens while "after" is still closing. If the end of "after" were taken for the end
    // of "fresh", "behind" would open within the three steps.
    queue->addPopupToQueue(opener("next"), false);
    queue->closeCurrentPopupAndClear();
    queue->addPopupToQueue(opener("fresh"), false);
    queue->addPopupToQueue(opener("behind"), false);
    world.steps(3);
    EXPECT_EQ(journal.back(), "open fresh") << "the cleared popup's close did not move the new queue on";
    // "fresh" on screen and "behind" waiting.
    EXPECT_EQ(queue->queuedCount(), 2);
}

TEST_F(InRunQueue, ARunnerThatOpensNothingLetsTheQueueGoOn) {
    // The runner asks for a pause but returns null. Waiting for a popup that does not exist would
    // block the queue for good, so the queue moves on within the same call.
    queue->addPopupToQueue([]() -> Popup* { return nullptr; }, true);
    queue->addPopupToQueue(opener("next"), false);
    EXPECT_EQ(journal, (std::vector<std::string>{"open next"})) << "no popup, no pause, next at once";
}

TEST_F(InRunQueue, ReadyMadeStepsShareTheQueue) {
    std::function<void()> finishStep;
    queue->addRunnerToQueue(std::make_shared<QueuedTask>([&](std::function<void()> done) {
        journal.push_back("step");
        // The step keeps its place at the head of the queue until this callback is called; holding
        // it here lets the test choose that moment.
        finishStep = std::move(done);
    }));
    queue->addPopupToQueue(opener("after step"), false);
    EXPECT_EQ(journal, (std::vector<std::string>{"step"}));
    // No world step is needed: ending the task starts the next runner inside the call.
    finishStep();
    EXPECT_EQ(journal, (std::vector<std::string>{"step", "open after step"}));
}

TEST_F(InRunQueue, WithoutTheRunsHooksAPausingRunnerStillShowsItsPopup) {
    MetaPopupQueueIngame::pauseRun = nullptr;
    MetaPopupQueueIngame::resumeRun = nullptr;
    queue->addPopupToQueue(opener("menu"), true);
    closeAndFinish(opened[0]);
    EXPECT_EQ(journal, (std::vector<std::string>{"open menu"}));
    EXPECT_EQ(queue->queuedCount(), 0);
}

#include "Helper/SettingsStore.h"
#include "Helper/TimedRewardSchedule.h"
#include "Meta/PopupQueueMeta.h"
#include "Meta/StartupPopupQueuingMeta.h"
#include "Popup/PopupDailyDeal.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupMythicSale.h"
#include "Popup/PopupRating.h"
#include "Popup/PopupSettingInGame.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/CanvasLocalBattle.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "ZorvFoundation/Utility/SessionRecorder.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"

namespace {
// The real lobby scene over the global canvas, on the given launch of the app.
class LobbyQueue : public ::testing::Test {
protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        registerGameScenes();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        recorder = world.create("SessionRecorder")->addComponent<SessionRecorder>();
    }
    // Launch 2, for example, stores a session count of 1 before SettingsStore::init runs. The
    // count and the last result must be in place before the scene loads, because the lobby chooses
    // its popups by them.
    void enterLobby(int launch, GameResult lastRun = GameResult::None) {
        Engine::PreferenceStore::setInt(SettingsStore::kSessionCountKey, launch - 1);
        SettingsStore::init();
        recorder->setLastGameResult(lastRun);
        Engine::SceneManager::loadSceneNow(SceneSwitcher::kSceneLobby);
    }
    template <typename T> bool shown() const { return canvas->isAlreadyShown<T>(); }
    // Gives null while the canvas has no popup of this type in its cache, so call it once the
    // popup has been shown.
    template <typename T> T* popup() const {
        Engine::GameObject* g = canvas->cachedPopup(CanvasGlobal::popupKey<T>());
        return g ? g->getComponent<T>() : nullptr;
    }

    TestWorld world;
    CanvasGlobal* canvas = nullptr;
    SessionRecorder* recorder = nullptr;
};
} // namespace

TEST_F(LobbyQueue, TheFirstLaunchShowsNoStartupPopups) {
    enterLobby(1);
    world.advance(2.0, kDt);
    EXPECT_FALSE(shown<PopupDailyReward>());
    EXPECT_FALSE(shown<PopupDailyDeal>());
}

TEST_F(LobbyQueue, TheDailyRewardComesHalfASecondInAndTheDealOnlyOnceItHasClosed) {
    enterLobby(2);
    world.advance(0.45, kDt);
    EXPECT_FALSE(shown<PopupDailyReward>());
    // 0.45 + 0.1 = 0.55 s, the first look after the half second has passed.
    world.advance(0.1, kDt);
    ASSERT_TRUE(shown<PopupDailyReward>());
    EXPECT_FALSE(shown<PopupDailyDeal>());
    world.advance(3.0, kDt);
    EXPECT_FALSE(shown<PopupDailyDeal>()) << "one at a time";
    // The object is held here so that the same one can be asked later whether its queuing
    // component is still there.
    Engine::GameObject* feeder = Engine::SceneManager::activeScene()->findRoot("PopupQueueMeta");
    ASSERT_NE(feeder, nullptr);
    popup<PopupDailyReward>()->close();
    world.advance(0.5, kDt);
    ASSERT_TRUE(shown<PopupDailyDeal>());
    EXPECT_NE(feeder->getComponent<StartupPopupQueuingMeta>(), nullptr);
    popup<PopupDailyDeal>()->close();
    world.advance(0.5, kDt);
    EXPECT_EQ(feeder->getComponent<StartupPopupQueuingMeta>(), nullptr) << "removed once the queue has emptied";
}

TEST_F(LobbyQueue, AStartupPopupWithNothingAvailableIsNotQueued) {
    // Cleared before the lobby loads, so the daily reward has nothing to give and the deal takes
    // the first place without waiting for a close.
    TimedRewardSchedule::clearRemainingReward(TimedRewardId::DailyLogin);
    enterLobby(3);
    world.advance(0.6, kDt);
    EXPECT_FALSE(shown<PopupDailyReward>());
    EXPECT_TRUE(shown<PopupDailyDeal>());
}

TEST_F(LobbyQueue, AWonRunAsksForARatingAndALostOneOffersTheMythicSale) {
    // Launch 1 keeps the daily popups away, which leaves the last run's result as the reason for
    // what appears.
    enterLobby(1, GameResult::Win);
    world.advance(0.6, kDt);
    EXPECT_TRUE(shown<PopupRating>());
    EXPECT_FALSE(shown<PopupMythicSale>());
    // The canvas outlives the lobby scene, so a rating left open here would still count as shown
    // after the second load.
    popup<PopupRating>()->close();
    world.advance(0.5, kDt);

    enterLobby(1, GameResult::Lose);
    world.advance(0.75, kDt);
    EXPECT_FALSE(shown<PopupMythicSale>());
    // 0.75 s was too early and 0.85 s is late enough, which places the offer at 0.8 s.
    world.advance(0.1, kDt);
    EXPECT_TRUE(shown<PopupMythicSale>()) << "0.8 s after the lobby starts";
    EXPECT_FALSE(shown<PopupRating>());
}

// The battle menu button goes through the in-run queue: behind what is already waiting, and
// holding the run paused while the settings are open.
TEST(InRunMenu, TheMenuWaitsForTheQueuedPopupsAndPausesTheRun) {
    TestWorld world;
    registerGameScenes();
    CanvasGlobal* canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
    auto* queue = world.create("MetaPopupQueueIngame")->addComponent<MetaPopupQueueIngame>();
    auto* battle = world.create("CanvasLocalBattle")->addComponent<CanvasLocalBattle>();
    std::vector<std::string> journal;
    MetaPopupQueueIngame::pauseRun = [&] { journal.push_back("pause"); };
    MetaPopupQueueIngame::resumeRun = [&] { journal.push_back("resume"); };
    world.step();
    // The queue is empty, so the deal opens inside this call and, queued without a pause, leaves
    // the journal empty.
    queue->addPopupToQueue([canvas] { return showPopupDailyDeal(*canvas); }, false);
    battle->onClickMenu();
    // The click has queued the settings behind the deal; neither they nor their pause may come
    // before the deal has closed.
    EXPECT_FALSE(canvas->isAlreadyShown<PopupSettingInGame>());
    EXPECT_TRUE(journal.empty());
    queue->currentPopup()->close();
    world.advance(0.5);
    EXPECT_TRUE(canvas->isAlreadyShown<PopupSettingInGame>());
    EXPECT_EQ(journal, (std::vector<std::string>{"pause"}));
    queue->currentPopup()->close();
    world.advance(0.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume"}));
    // The hooks refer to the local journal and would outlive it.
    MetaPopupQueueIngame::pauseRun = nullptr;
    MetaPopupQueueIngame::resumeRun = nullptr;
}
