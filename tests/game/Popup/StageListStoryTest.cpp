/*
 * Tests four popups on a small scene of their own: the stage carousel, the story pages, the mine
 * grid and the rhythm game. The shared fixture installs the persistence registry and resets the
 * stage, stamina and battle state before each test. Each test then opens its popup on the scene's
 * canvas, acts mostly through taps, and lets world time pass so that animations end before the
 * next check. Results are read from the popup's public fields, from its named child objects and
 * from the static stores.
 */
#include <gtest/gtest.h>

#include "Helper/BattleSession.h"
#include "Helper/StageProgress.h"
#include "Helper/StaminaStore.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupListStage.h"
#include "Popup/PopupRhythm.h"
#include "Popup/PopupStory.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "tests/game/EventCounter.h"
#include "tests/game/Popup/RewardPopupSupport.h"
#include "engine/ui/Text.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::Testing::TestWorld;

namespace {

// The stores used here are static and outlive a test, so SetUp and TearDown put them into a known
// state around each one.
class StageListStory : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is installed before the helpers and stores are initialised, and TearDown
        // takes it out again so that it does not leak into other tests.
        PersistenceAsset::install(chestRegistry());
        startRewardHelpers();
        StaminaStore::init();
        StageProgress::instance().init();
        BattleSession::setStageId(0);
    }
    void TearDown() override {
        HeroRoster::listHeroAssetOwned.clear();
        PersistenceAsset::install(nullptr);
    }
    // A part that does not exist counts as not shown, unlike a lookup that fails the test.
    bool shownPart(Engine::Component* popup, const std::string& id) {
        Engine::GameObject* part = popup->gameObject()->findDescendant(id);
        return part && part->activeInHierarchy();
    }

    // The scene is built from the world, so the world has to be declared first; it is then also
    // destroyed last.
    TestWorld world{137};
    RewardPopupScene scene{world};
};

// Indices are zero-based while titles count from one: reached index 2 opens as "Stage 3", and two
// steps forward give index 4, titled "Stage 5".
TEST_F(StageListStory, TheCarouselOfSixShowsTheLockHintAndNoSelectOnALockedStage) {
    StageProgress::setReached(2);
    showPopupListStage(*scene.canvas);
    world.advance(0.5);
    auto* list = scene.shown<PopupListStage>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->stageCount, 6);
    EXPECT_EQ(list->textTitle->text(), "Stage 3") << "it opens on the current stage";
    EXPECT_FALSE(shownPart(list, "buttonSelect")) << "the current stage offers no Select";
    for (int i = 0; i < 2; ++i) {
        scene.tapOn(list, "next");
        world.advance(0.8);
    }
    EXPECT_EQ(list->selectedIndex, 4);
    EXPECT_EQ(list->textTitle->text(), "Stage 5");
    EXPECT_TRUE(shownPart(list, "locked"));
    EXPECT_EQ(list->textLocked->text(), "Clear stage 4 to unlock");
    EXPECT_FALSE(shownPart(list, "buttonSelect")) << "a locked stage cannot be chosen";
    // The hidden button cannot be tapped, so its handler is called directly to show that the
    // handler itself refuses a locked stage.
    list->onClickButtonSelect();
    EXPECT_EQ(StageProgress::currentStageIndex(), 2);

    // Three steps back from index 4 lead to index 1, an unlocked stage other than the current one,
    // which is the case where Select is offered.
    for (int i = 0; i < 3; ++i) {
        scene.tapOn(list, "prev");
        world.advance(0.8);
    }
    EXPECT_EQ(list->selectedIndex, 1);
    ASSERT_TRUE(shownPart(list, "buttonSelect"));
    // The counter is created just before the taps, so it counts the events they cause; two taps
    // must raise one event.
    EventCounter<SelectingStageChangedEvent> changes;
    scene.tapOn(list, "buttonSelect");
    scene.tapOn(list, "buttonSelect");
    EXPECT_EQ(StageProgress::currentStageIndex(), 1);
    EXPECT_EQ(changes.heard, 1);
    world.advance(0.5);
    EXPECT_EQ(PopupListStage::instance(), nullptr) << "closed and destroyed";
}

TEST_F(StageListStory, TheStoryPagesLeadToStartWhichEntersStageOne) {
    showPopupStory(*scene.canvas);
    world.advance(0.2);
    auto* story = scene.shown<PopupStory>();
    ASSERT_NE(story, nullptr);
    EXPECT_FALSE(shownPart(story, "page0Next")) << "not before the text is shown";
    // Tapping the text brings up the Next button without waiting for the page to finish by itself.
    scene.tapOn(story, "page0Text");
    ASSERT_TRUE(shownPart(story, "page0Next"));
    scene.tapOn(story, "page0Next");
    // Here the page is given time to finish on its own, the other way by which Next becomes
    // available.
    world.advance(2.5);
    scene.tapOn(story, "page1Next");
    world.advance(2.5);
    EXPECT_FALSE(shownPart(story, "buttonStart"));
    scene.tapOn(story, "page2Next");
    world.advance(0.5);
    ASSERT_TRUE(shownPart(story, "buttonStart"));

    // With 4 stamina the entry cannot be paid, yet the chosen stage id still changes from the 0
    // set in SetUp to 1.
    StaminaStore::setStamina(4);
    scene.tapOn(story, "buttonStart");
    world.advance(0.5);
    EXPECT_EQ(BattleSession::stageId(), 1);
    EXPECT_EQ(StaminaStore::stamina(), 4) << "short of stamina nothing is paid";
    EXPECT_NE(scene.shown<PopupBuyStamina>(), nullptr) << "the stamina offer opens instead";
}

} // namespace

#include "Popup/PopupMine.h"
#include "engine/core/Random.h"

namespace {

TEST_F(StageListStory, TheMineGridKnowsEachCellsPlaceAndDrawsFiveTreasures) {
    // The counter is read before the popup opens, so the difference covers the draws made while it
    // is built; a treasure that redrew its place would push the total past three per treasure.
    const uint64_t draws = Engine::Random::drawCount();
    Popup* popup = showPopupMine(*scene.canvas);
    world.advance(0.5);
    auto* mine = dynamic_cast<PopupMine*>(popup);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(Engine::Random::drawCount() - draws, uint64_t(3 * PopupMine::COUNT_TREASURE)) << "a shape, a row and a column each";
    ASSERT_EQ(mine->listRow.size(), 6u);
    for (std::size_t r = 0; r < mine->listRow.size(); ++r)
        for (std::size_t c = 0; c < mine->listRow[r].listCol.size(); ++c) {
            EXPECT_EQ(mine->listRow[r].listCol[c]->row(), int(r));
            EXPECT_EQ(mine->listRow[r].listCol[c]->col(), int(c));
        }
}

// Ten points are on show at first and Start takes six, so four remain both on screen and in the
// hand list.
TEST_F(StageListStory, TheRhythmGameTakesSixPointsAtStartAndItsFirstPressSendsTheLineInTwoSeconds) {
    auto* rhythm = scene.canvas->open<PopupRhythm>();
    world.advance(0.5);
    ASSERT_NE(rhythm, nullptr);
    auto pointsShown = [&] {
        int shown = 0;
        for (int i = 0; i < 10; ++i) shown += shownPart(rhythm, "point" + std::to_string(i)) ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(pointsShown(), 10);
    EXPECT_FALSE(shownPart(rhythm, "buttonPress")) << "Press waits for Start";
    scene.tapOn(rhythm, "buttonStart");
    EXPECT_EQ(pointsShown(), 4);
    EXPECT_EQ(rhythm->listPointInHand.size(), 4u) << "the taken points leave the hand";
    ASSERT_TRUE(shownPart(rhythm, "buttonPress"));

    // Both ends are read before the first press, because the line's own position changes once it
    // is moving.
    Engine::Transform* line = rhythm->gameObject()->findDescendant("line")->transform();
    const float start = line->localPosition().x;
    const float end = rhythm->pointEndLine->localPosition().x;
    scene.tapOn(rhythm, "buttonPress");
    EXPECT_TRUE(rhythm->lineStarted);
    world.advance(1.0);
    // Half of the two seconds should cover half the way, give or take 5% of the distance: from 0
    // to 200 the line must be within 10 of 100.
    EXPECT_NEAR(line->localPosition().x, start + (end - start) / 2.f, (end - start) * 0.05f) << "at constant speed";
    scene.tapOn(rhythm, "buttonPress");
    // The total of 2.2 seconds is past the two-second run. Had the second press restarted the
    // line, it would be only about 60% along after 1.2 seconds.
    world.advance(1.2);
    EXPECT_FLOAT_EQ(line->localPosition().x, end) << "a later press changes nothing";
    EXPECT_EQ(rhythm->score, 0);
}

} // namespace
