/*
 * Builds stage nodes, a walking figure and a sliding column by hand in a bare test world and
 * checks how each reacts to progress, taps and time. The node tests set the reached stage first
 * and then make nodes, because a node takes its state from the progress when it gets its data.
 * Claims and selections then go through the node's own click handlers, and the results are read
 * from its markers, the stored progress and the reward popup.
 */
#include <gtest/gtest.h>

#include "Game/Lobby/ILvNodeStage.h"
#include "Game/Lobby/SideDirectionTracker.h"
#include "Game/Lobby/UiSlideBar.h"
#include "Helper/StageProgress.h"
#include "Popup/PopupListPackageReward.h"
#include "Templates/PopupTemplates.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode3.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Keldo;
using namespace Keldo::Engine;

namespace {

// A stage node with its three-state parts, its markers and texts, as a stage map would hold it.
class StageNode : public ::testing::Test {
protected:
    // Progress is initialised before each test, so a chest claimed in one is not meant to carry
    // over. The templates are registered before the canvas exists and before a claim asks it for
    // the reward list.
    void SetUp() override {
        StageProgress::instance().init();
        registerPopupTemplates();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
    }

    // The index counts from 0 and also picks the stage info. The parts are wired before setData,
    // which fills them in.
    ILvNodeStage* makeNode(int stageIndex) {
        GameObject* root = world.create("Node" + std::to_string(stageIndex));
        auto* node = root->addComponent<ILvNodeStage>();
        // Makes a holder with three children, one for each state, under the node's root.
        auto three = [&](const char* name) {
            GameObject* holder = world.create(name, root->transform());
            auto* n = holder->addComponent<ItemNode3>();
            n->item1 = world.create("one", holder->transform());
            n->item2 = world.create("two", holder->transform());
            n->item3 = world.create("three", holder->transform());
            return n;
        };
        node->nodeStageStatus = three("status");
        node->nodeRewardChest = three("chest");
        node->textStage = world.create("textStage", root->transform())->addComponent<Text>();
        node->textRewardValue = world.create("textReward", root->transform())->addComponent<Text>();
        node->markerCleared = world.create("cleared", root->transform());
        node->markerLocked = world.create("locked", root->transform());
        node->markerPositioning = world.create("here", root->transform());
        node->markerSelected = world.create("selected", root->transform());
        // The selection marker starts hidden, so that finding it active later shows that a tap
        // turned it on.
        node->markerSelected->setActive(false);
        node->setData(StageProgress::getStageInfo(stageIndex));
        return node;
    }
    // True only when the item at the given state, 0 to 2, is active and the other two are not; two
    // active items at once fail as well.
    static bool shows(const Ref<ItemNode3>& node, int state) {
        GameObject* items[] = {node->item1.get(), node->item2.get(), node->item3.get()};
        for (int i = 0; i < 3; ++i)
            if (items[i]->activeSelf() != (i == state)) return false;
        return true;
    }
    // Null when the list was never opened or is hidden, which lets the tests read null as "nothing
    // was paid out".
    PopupListPackageReward* rewardList() const {
        GameObject* object = canvas->cachedPopup(CanvasGlobal::popupKey<PopupListPackageReward>());
        return object && object->activeInHierarchy() ? object->getComponent<PopupListPackageReward>() : nullptr;
    }

    // Declared before the canvas pointer, which points into this world and does not own what it
    // points to.
    Engine::Testing::TestWorld world;
    CanvasGlobal* canvas = nullptr;
};

} // namespace

TEST_F(StageNode, ANodeShowsItsStageStateAndItsChestOfOneHundredDiamondsPerPlaceInTheMap) {
    // With stage index 2 reached, 0 is completed, 2 is the current stage and 3 is still locked.
    StageProgress::setReached(2);
    ILvNodeStage* done = makeNode(0);
    EXPECT_TRUE(shows(done->nodeStageStatus, 2));
    EXPECT_TRUE(done->markerCleared->activeSelf());
    EXPECT_FALSE(done->markerLocked->activeSelf());
    EXPECT_FALSE(done->markerPositioning->activeSelf());
    EXPECT_TRUE(shows(done->nodeRewardChest, 1)) << "claimable";
    EXPECT_EQ(done->textStage->text(), "1");
    // The amount is 100 times the index plus one: index 0 gives 100, index 2 gives 300.
    EXPECT_EQ(done->textRewardValue->text(), "100 gems");

    ILvNodeStage* here = makeNode(2);
    EXPECT_TRUE(shows(here->nodeStageStatus, 1));
    EXPECT_TRUE(here->markerPositioning->activeSelf());
    // The current stage is not completed yet, so its chest is in state 0, not in the claimable
    // state 1.
    EXPECT_TRUE(shows(here->nodeRewardChest, 0));
    EXPECT_EQ(here->textRewardValue->text(), "300 gems");

    ILvNodeStage* ahead = makeNode(3);
    EXPECT_TRUE(shows(ahead->nodeStageStatus, 0));
    EXPECT_TRUE(ahead->markerLocked->activeSelf());
}

TEST_F(StageNode, TheChestIsClaimedOnceAndOnlyWhenTheStageIsCompleted) {
    // Reaching 3 completes index 2, whose chest holds 300, and leaves index 3 as the stage not yet
    // completed.
    StageProgress::setReached(3);
    ILvNodeStage* node = makeNode(2);
    node->onClickToClaimReward();
    PopupListPackageReward* list = rewardList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->listReward.size(), 1u);
    EXPECT_EQ(list->listReward[0].rewardType, RewardType::Diamond);
    EXPECT_EQ(list->listReward[0].amount, 300);
    EXPECT_TRUE(list->alsoSaveReward) << "the list credits it";
    EXPECT_TRUE(StageProgress::isStageProgressionChestClaimed(2, 0));
    // The chest parts run from 0 for not yet claimable through 1 for claimable to 2 for claimed.
    EXPECT_TRUE(shows(node->nodeRewardChest, 2));
    // The first list has to be gone before the second claim, or rewardList() would still find it
    // and the null checks below would fail.
    list->closeImmediately();
    world.steps(2);

    node->onClickToClaimReward();
    EXPECT_EQ(rewardList(), nullptr) << "a claimed chest pays nothing more";
    ILvNodeStage* ahead = makeNode(3);
    ahead->onClickToClaimReward();
    EXPECT_EQ(rewardList(), nullptr) << "nor does the chest of a stage not yet completed";
    EXPECT_FALSE(StageProgress::isStageProgressionChestClaimed(3, 0));
}

TEST_F(StageNode, OneNodeIsSelectedAtATimeAndASecondTapUnselectsIt) {
    ILvNodeStage* a = makeNode(0);
    ILvNodeStage* b = makeNode(1);
    a->onClick();
    // The selection is static, shared by the nodes, which is how selecting one can clear the
    // marker of another.
    EXPECT_EQ(ILvNodeStage::selected(), a);
    EXPECT_TRUE(a->markerSelected->activeSelf());
    b->onClick();
    EXPECT_EQ(ILvNodeStage::selected(), b);
    EXPECT_FALSE(a->markerSelected->activeSelf());
    EXPECT_TRUE(b->markerSelected->activeSelf());
    // Tapping the selected node clears the shared selection, so the test also ends with no pointer
    // to a node of this world left in it.
    b->onClick();
    EXPECT_EQ(ILvNodeStage::selected(), nullptr);
    EXPECT_FALSE(b->markerSelected->activeSelf());
}

TEST(SideDirectionTrackerTest, AFigureTurnsOnlyWhenItMovesMoreThanOneUnitInATick) {
    Engine::Testing::TestWorld world;
    GameObject* walker = world.create("Walker");
    GameObject* view = world.create("View", walker->transform());
    auto* tracker = walker->addComponent<SideDirectionTracker>();
    // Shifts the walker sideways and then lets a tenth of a second pass, so the tracker gets to
    // see each move on its own.
    auto moveBy = [&](float dx) {
        Vec3 p = walker->transform()->localPosition();
        walker->transform()->setLocalPosition({p.x + dx, p.y, p.z});
        world.advance(0.1);
    };
    // Five moves of 0.5 add up to 2.5 units, well over the threshold, yet nothing turns: small
    // moves are not summed.
    for (int i = 0; i < 5; ++i) moveBy(-0.5f);
    EXPECT_EQ(tracker->currentFacing(), FacingSide::Right) << "a drift never turns it";
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.f);
    moveBy(-1.5f);
    EXPECT_EQ(tracker->currentFacing(), FacingSide::Left);
    // Turning mirrors the child view by a negative x scale.
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, -1.f);
    // More steps the same way must keep the facing, not flip it back.
    moveBy(-1.5f);
    moveBy(-1.5f);
    EXPECT_EQ(tracker->currentFacing(), FacingSide::Left);
    moveBy(1.5f);
    EXPECT_EQ(tracker->currentFacing(), FacingSide::Right);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.f);
}

TEST(UiSlideBarTest, TheColumnSlidesUpByItsHeightAndBackInThreeTenthsOfASecond) {
    Engine::Testing::TestWorld world;
    auto object = GameObject::makeWith<RectTransform>("Column");
    // The height of 600 is the distance the column has to slide; the checks below depend on it.
    static_cast<RectTransform*>(object->transform())->setSizeDelta({200, 600});
    GameObject* column = GameObject::attach(std::move(object));
    auto* bar = column->addComponent<UiSlideBar>();
    world.step();
    auto y = [&] { return static_cast<RectTransform*>(column->transform())->anchoredPosition().y; };
    bar->onClickButtonSlideBar();
    // Half of the 0.3 second slide: a linear motion would stand at 300 here, so a lower value
    // shows the slow start.
    world.advance(0.15);
    EXPECT_LT(y(), 300.f) << "in-back starts slowly";
    // Brings the total to 0.35 seconds, just past the end of the slide.
    world.advance(0.2);
    EXPECT_FLOAT_EQ(y(), 600.f);
    EXPECT_TRUE(bar->isCollapsed());
    bar->onClickButtonCollapse();
    world.advance(0.4);
    EXPECT_FLOAT_EQ(y(), 600.f) << "collapse always collapses";
    // This button toggles: the column is collapsed, so it now slides back to 0, while the collapse
    // button above left it where it was.
    bar->onClickButtonSlideBar();
    world.advance(0.35);
    EXPECT_FLOAT_EQ(y(), 0.f);
    EXPECT_FALSE(bar->isCollapsed());
}
