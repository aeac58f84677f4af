/*
 * Builds a paged ScrollRectBase in a simulated world and checks how it measures its pages, picks
 * one when a drag ends, and eases the content there. The fixture's build has to run first in a
 * test, because the scroll pointer is null until then. Tests drive the view by calling its drag
 * handlers with hand-made events, by moving the world's pointer, or by code moves such as SetPage
 * and Goto. Page choices come back through EndDragItem into the chosen list, and eased movement
 * needs the world to be stepped. A separate test covers SetEnableDelay, which enables a list of
 * components after a wait.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ZorvFoundation/Ui/ScrollRectBase.h"
#include "ZorvFoundation/Ui/SetEnableDelay.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/TestSupport.h"

using namespace Keldo;
using Engine::GameObject;
using Engine::PointerEventData;
using Engine::RectTransform;
using Engine::Vec2;
using namespace Engine::UiTest;

namespace {

// A horizontal page view of `pages` pages of 200 across, 200 wide, in the middle of the screen.
class PagedScroll : public ::testing::Test {
protected:
    void build(int pages, bool horizontal = true) {
        GameObject* canvas = makeCanvas();
        auto viewObject = GameObject::makeWith<RectTransform>("Pages");
        auto* viewRect = static_cast<RectTransform*>(viewObject->transform());
        viewRect->setSizeDelta({200, 400});
        viewObject->addComponent<Engine::Image>();
        scroll = viewObject->addComponent<ScrollRectBase>();
        scroll->horizontal = horizontal;
        scroll->vertical = !horizontal;
        scroll->movementType = Engine::ScrollView::MovementType::Unrestricted;
        GameObject* view = GameObject::attach(std::move(viewObject), canvas->transform());
        auto contentObject = GameObject::makeWith<RectTransform>("Content");
        auto* contentRect = static_cast<RectTransform*>(contentObject->transform());
        if (horizontal) {
            // Anchored and pivoted at its left edge, the content sits at x = 0 for page 0 and
            // moves to negative x for later pages.
            contentRect->setAnchors({0, 0}, {0, 1});
            contentRect->setPivot({0, 0.5f});
        } else {
            contentRect->setAnchors({0, 1}, {1, 1});
            contentRect->setPivot({0.5f, 1});
        }
        GameObject::attach(std::move(contentObject), view->transform());
        scroll->setContent(contentRect);
        auto cellObject = GameObject::makeWith<RectTransform>("Cell");
        static_cast<RectTransform*>(cellObject->transform())->setSizeDelta({200, 200});
        cell = static_cast<RectTransform*>(GameObject::attach(std::move(cellObject), canvas->transform())->transform());
        // This has to follow setContent: build gives the content no size of its own, and the width
        // of 800 that the tests read comes from here. The cell hangs under the canvas, so the
        // content itself stays empty.
        scroll->SetWhole(cell, pages);
        scroll->EndDragItem = [this](int page) { chosen.push_back(page); };
        world.step();
    }

    // The end of a drag whose pointer moved `speed` across on its last frame, from `percent`.
    void release(float percent, float speed) {
        PointerEventData e;
        e.position = {540, 960};
        scroll->onBeginDrag(e);
        e.delta = {speed, 0};
        e.position += e.delta;
        scroll->onDrag(e);
        // Written after onDrag, so that the choice in onEndDrag starts from exactly this percent,
        // whatever the drag itself did to it.
        scroll->scrollpercent = percent;
        scroll->onEndDrag(e);
    }

    Engine::Testing::TestWorld world;
    // Borrowed pointers: the objects belong to the world's scene and live no longer than it does.
    ScrollRectBase* scroll = nullptr;
    RectTransform* cell = nullptr;
    std::vector<int> chosen;
};

} // namespace

TEST_F(PagedScroll, WholeModeMeasuresPagesAlongTheAxis) {
    build(5);
    EXPECT_TRUE(scroll->UseWhole);
    EXPECT_FLOAT_EQ(scroll->Whole_PerOne, 200);
    EXPECT_EQ(scroll->Whole_Count, 5);
    // This is the distance the content can travel, not the length of all pages: (5 - 1) * 200 =
    // 800. Page 3 therefore ends at 3 / 4 = 0.75.
    EXPECT_FLOAT_EQ(scroll->AllWidth, 800);
    EXPECT_FLOAT_EQ(scroll->content()->sizeDelta().x, 800);
    scroll->currentPage = 3;
    scroll->UpdateScrollEndPos();
    EXPECT_FLOAT_EQ(scroll->scrollendpos, 0.75f);
}

TEST_F(PagedScroll, ReleaseChoosesThePageUnderTheViewOrSwipesToTheNextUnlocked) {
    struct Case {
        const char* what;
        std::vector<bool> locks; // empty: none
        int startPage;
        float percent, speed;
        int expected;
    };
    // Below a speed of 20 the nearest page wins: 0.49 * 4 = 1.96 gives page 2, and -0.2 is held at
    // page 0. From 20 up, the sign alone decides: negative goes on, positive goes back, stepping
    // over locked pages. If the wanted page is locked, or lies beyond the lock table as page 4
    // does for two entries, the start page stays.
    const Case cases[] = {
        {"slow at 0.49 of five", {}, 0, 0.49f, 5, 2},
        {"slow at the far end", {}, 0, 1.0f, -19.9f, 4},
        {"slow before the start", {}, 3, -0.2f, 0, 0},
        {"slow onto a locked page", {false, false, true, false, false}, 1, 0.49f, 0, 1},
        {"slow past the lock table", {false, false}, 1, 0.9f, 0, 1},
        {"swipe left goes on", {}, 1, 0.2f, -20, 2},
        {"swipe right goes back", {}, 1, 0.2f, 35, 0},
        {"swipe back from the first page", {}, 0, 0, 40, 0},
        {"swipe on from the last page", {}, 4, 1, -40, 4},
        {"swipe skips locked pages", {false, false, true, true, false}, 1, 0.2f, -25, 4},
        {"swipe with every further page locked", {false, false, true, true, true}, 1, 0.2f, -25, 1},
    };
    build(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One view serves all rows, so a row without locks has to clear those of the row before.
        if (c.locks.empty())
            scroll->mLocks.reset();
        else
            scroll->SetLocks(c.locks);
        scroll->currentPage = c.startPage;
        chosen.clear();
        release(c.percent, c.speed);
        EXPECT_EQ(scroll->currentPage, c.expected);
        // The choice is reported once even when the page does not change, as in the swipe on from
        // page 4.
        EXPECT_EQ(chosen, std::vector<int>{c.expected});
        EXPECT_FLOAT_EQ(scroll->scrollendpos, float(c.expected) / 4.f);
        EXPECT_FALSE(scroll->bDragging());
        EXPECT_EQ(scroll->speed, 0);
    }
}

TEST_F(PagedScroll, SnapEasesToThePageLandsExactlyAndReportsOnce) {
    build(5);
    int finished = 0;
    scroll->SetPage(3, true, [&] { ++finished; });
    const float dt = 1.f / 60.f;
    world.step(dt);
    // A frame covers 7 * dt of the remaining way, so the first one reaches 0.75 * 7 / 60 = 0.0875.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.75f * 7.f * dt, 1e-4f);
    world.steps(120, dt);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.75f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(scroll->bSendFinish());
    EXPECT_NEAR(scroll->scrollpercent, 0.75f, 1e-4f);

    // A drag clears the finish; the release snaps again and tells the kept call-back.
    release(0.5f, 0);
    // 0.5 * 4 = 2 chooses page 2, so the view has to ease from 0.75 back to 0.5 before it finishes
    // again.
    EXPECT_FALSE(scroll->bSendFinish());
    world.steps(120, dt);
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);

    scroll->SetPage(1, false, [&] { finished += 10; });
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f) << "without animation it jumps at once";
    // The new call-back would have made this 12; the jump has not called it.
    EXPECT_EQ(finished, 2);
}

TEST_F(PagedScroll, OnePageIsNotSnapped) {
    build(1);
    // With one page the travel is (1 - 1) * 200 = 0, so a position computed as a share of it would
    // be 0 / 0. The check for NaN at the end guards against that.
    EXPECT_FLOAT_EQ(scroll->AllWidth, 0);
    int finished = 0;
    scroll->SetPage(0, true, [&] { ++finished; });
    EXPECT_FLOAT_EQ(scroll->scrollendpos, 0);
    release(0.7f, 0);
    EXPECT_EQ(scroll->currentPage, 0);
    release(0.7f, -50);
    EXPECT_EQ(scroll->currentPage, 0);
    world.steps(30);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(std::isnan(scroll->horizontalNormalizedPosition()));
}

TEST_F(PagedScroll, ARealSwipeMovesOnePageAndSnaps) {
    build(5);
    int begun = 0, ended = 0;
    scroll->BeginDrag = [&](PointerEventData&) { ++begun; };
    scroll->EndDrag = [&](PointerEventData&) { ++ended; };
    world.pointerDown({560, 960});
    world.step();
    // Four moves of 30 take the pointer from 560 to 440. The step after each one lets the view see
    // 30 units per frame, above the swipe limit of 20.
    for (int i = 1; i <= 4; ++i) {
        world.pointerMove({560 - 30.f * float(i), 960});
        world.step();
    }
    world.pointerUp({440, 960});
    world.step();
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(chosen, std::vector<int>{1});
    world.steps(120);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
}

TEST_F(PagedScroll, DragLocksStopDraggingButNotCodeMoves) {
    build(5);
    scroll->setBDragging(true);
    scroll->setBSendFinish(true);
    // Setting the flag again clears the finish even though a drag is already on.
    scroll->setBDragging(true);
    EXPECT_FALSE(scroll->bSendFinish());
    scroll->setUseDrag(false);
    EXPECT_FALSE(scroll->bDragging());
    EXPECT_FALSE(scroll->UseDrag());
    scroll->setUseDrag(true);
    scroll->DragDisableForce = true;
    EXPECT_FALSE(scroll->UseDrag());
    scroll->DragDisableForce = false;
    // This lock stays on for the pointer moves below, which must neither begin a drag nor shift
    // the content.
    scroll->bUseScrollEvent = false;

    int begun = 0;
    scroll->BeginDrag = [&](PointerEventData&) { ++begun; };
    const float before = scroll->content()->anchoredPosition().x;
    world.pointerDown({560, 960});
    world.step();
    for (int i = 1; i <= 4; ++i) {
        world.pointerMove({560 - 30.f * float(i), 960});
        world.step();
    }
    world.pointerUp({440, 960});
    world.step();
    EXPECT_EQ(begun, 0);
    EXPECT_TRUE(chosen.empty());
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().x, before);

    scroll->SetPage(2, false);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
    scroll->Goto(-100, false);
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().x, -100);
    EXPECT_FLOAT_EQ(scroll->mGotoTemp, -100);
}

TEST_F(PagedScroll, GotoEasesAFifthOfTheWayPerFrameAndStopsShortOfTheTarget) {
    build(5);
    // Page mode is off so that snapping does not pull the content away from the Goto target.
    scroll->UseWhole = false;
    scroll->Goto(0, false);
    scroll->Goto(-300, true);
    EXPECT_TRUE(scroll->bGotoStart);
    world.step();
    // A fifth of 300 is 60; a fifth of the remaining 240 is 48, which makes 108 after the second
    // frame.
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().x, -60);
    world.step();
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().x, -108);
    world.steps(60);
    EXPECT_FALSE(scroll->bGotoStart);
    const float x = scroll->content()->anchoredPosition().x;
    EXPECT_GT(x, -300);
    EXPECT_LT(std::fabs(x + 300), 2.5f);
    world.steps(5);
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().x, x) << "it stops where it stopped";
}

TEST_F(PagedScroll, ScrollPercentFollowsTheXOfTheNormalizedPosition) {
    build(3, false);
    std::vector<Vec2> told;
    scroll->ValueChanged = [&](Vec2 v) { told.push_back(v); };
    scroll->onValueChanged.invoke({0.3f, 0.7f});
    EXPECT_FLOAT_EQ(scroll->scrollpercent, 0.3f);
    ASSERT_EQ(told.size(), 1u);
    // This also drops the view's own listener, so the percent keeps its old 0.3.
    scroll->RemoveAllListeners();
    scroll->onValueChanged.invoke({0.9f, 0.1f});
    EXPECT_FLOAT_EQ(scroll->scrollpercent, 0.3f);
    EXPECT_EQ(told.size(), 1u);
}

TEST(SetEnableDelay, EnablesTheListInOrderAfterTheDelay) {
    Engine::Testing::TestWorld world;
    std::vector<std::string> order;
    struct Probe : Engine::Component {
        std::vector<std::string>* order = nullptr;
        std::string label;
        // The order pointer is null until the loop below sets it, so enabling on creation is not
        // recorded.
        void onEnable() override {
            if (order) order->push_back(label);
        }
    };
    auto* object = world.create("Delayed");
    // Added in the opposite order to the list, so the result shows that the list decides, not the
    // order of the components.
    auto* second = object->addComponent<Probe>();
    auto* first = object->addComponent<Probe>();
    for (auto [probe, label] : {std::pair{first, "first"}, std::pair{second, "second"}}) {
        probe->order = &order;
        probe->label = label;
        probe->setEnabled(false);
    }
    auto* delay = object->addComponent<SetEnableDelay>();
    delay->delay = 0.5f;
    delay->listBehaviour = {first, second};
    world.advance(0.45);
    EXPECT_TRUE(order.empty());
    world.advance(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PagedScroll, APressStopsAMovingViewOnlyWhileDraggingIsAllowed) {
    build(5);
    scroll->UseWhole = false;
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "locked");
        scroll->bUseScrollEvent = allowed;
        scroll->setVelocity({500, 0});
        world.pointerDown({540, 960});
        world.step();
        // One comparison serves both passes: the velocity must survive the press when locked and
        // be gone when allowed.
        EXPECT_EQ(scroll->velocity().x > 0, !allowed);
        world.pointerUp({540, 960});
        world.step();
    }
}
