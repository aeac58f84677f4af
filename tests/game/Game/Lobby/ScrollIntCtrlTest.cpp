/*
 * Tests the stage carousel at two levels: the arithmetic that turns a scroll position into a
 * card's scale, and the control that builds cards, jumps or glides to one and snaps after a drag.
 * Positions are normalised, so with six cards neighbours lie 0.2 apart and the last sits at 1. The
 * fixture assembles the view, its content and the item layer by hand and records what OnScrollEnd
 * reports. Init already reports card 0, so tests that count later reports clear the record after
 * calling it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Game/Lobby/ItemStageInfo.h"
#include "Game/Lobby/ScrollIntListStageCtrl.h"
#include "engine/input/PointerRouter.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/TestSupport.h"

using namespace Keldo;
using namespace Keldo::Engine;
using namespace Keldo::Engine::UiTest;

namespace {

// The stage carousel as the stage list builds it: a 1080-wide view, cards 300 wide.
class StageCarousel : public ::testing::Test {
protected:
    // Nests three rects: the fixed view, the scrolled content and, inside it, the layer that holds
    // the cards. That extra layer can be shifted on its own, which the snap's bounce relies on.
    void SetUp() override {
        GameObject* canvas = makeCanvas();
        auto viewObject = GameObject::makeWith<RectTransform>("Carousel");
        rectOf(viewObject.get())->setSizeDelta({1080, 400});
        viewObject->addComponent<Image>();
        GameObject* view = GameObject::attach(std::move(viewObject), canvas->transform());
        auto contentObject = GameObject::makeWith<RectTransform>("Content");
        RectTransform* content = rectOf(contentObject.get());
        // Anchored to the left edge and stretched over the full height, with the pivot on the
        // left, so a change of width extends the content to the right.
        content->setAnchors({0, 0}, {0, 1});
        content->setPivot({0, 0.5f});
        GameObject* contentG = GameObject::attach(std::move(contentObject), view->transform());
        auto childObject = GameObject::makeWith<RectTransform>("Items");
        RectTransform* child = rectOf(childObject.get());
        child->setAnchors({0, 0}, {0, 1});
        child->setPivot({0, 0.5f});
        GameObject::attach(std::move(childObject), contentG->transform());
        carousel = view->addComponent<ScrollIntListStageCtrl>();
        carousel->horizontal = true;
        carousel->vertical = false;
        carousel->movementType = ScrollView::MovementType::Unrestricted;
        carousel->setContent(content);
        carousel->mScrollChild = child;
        // Keeps the index and item of each report in order, so tests can check how often the
        // callback ran as well as with what.
        carousel->OnScrollEnd = [this](int index, ItemStageInfo* item) { ends.push_back({index, item}); };

        // The template card stays outside the canvas and is owned by the fixture; tests hand its
        // component to Init.
        card = GameObject::makeWith<RectTransform>("Card");
        RectTransform* cardRect = rectOf(card.get());
        cardRect->setSizeDelta({300, 300});
        cardRect->setAnchors({0, 0.5f}, {0, 0.5f});
        card->addComponent<ItemStageInfo>();
        world.step();
    }

    // There is no null check, so the index must belong to a built card; getItem gives null for
    // others.
    float scaleOf(int index) const { return carousel->getItem(index)->transform()->localScale().x; }

    // Members are destroyed in reverse order, so declaring the world first lets it outlive the
    // template card.
    Engine::Testing::TestWorld world;
    ScrollIntListStageCtrl* carousel = nullptr;
    std::unique_ptr<GameObject> card;
    std::vector<std::pair<int, ItemStageInfo*>> ends;
};

} // namespace

// The scale of a card against the carousel position: 1.1 centred, 0.9 from one card away.
TEST(ScrollIntCtrlMaths, TheScaleFallsLinearlyOverOneItemFromTheCentre) {
    Engine::Testing::TestWorld world;
    auto item = GameObject::makeWith<RectTransform>("Item");
    item->addComponent<ItemStageInfo>();
    struct Case {
        float maxScale, minScale, normalize, range, position;
        float scale, t;
    };
    // t is the distance from the card divided by the range, held at 1, and the scale is max minus
    // t times (max - min). Position 0.5 against 0.4 with range 0.2 gives t = 0.5 and 1.1 - 0.5 *
    // 0.2 = 1.0. In the row starting with 1.5, 0.05 / 0.25 gives t = 0.2 and a scale of 1.4. A
    // range of 0 cannot be divided by and counts as t = 0.
    const Case cases[] = {
        {1.1f, 0.9f, 0.4f, 0.2f, 0.4f, 1.1f, 0.f},    // centred
        {1.1f, 0.9f, 0.4f, 0.2f, 0.5f, 1.0f, 0.5f},   // half an item away
        {1.1f, 0.9f, 0.4f, 0.2f, 0.3f, 1.0f, 0.5f},   // half an item the other way
        {1.1f, 0.9f, 0.4f, 0.2f, 0.6f, 0.9f, 1.f},    // one item away
        {1.1f, 0.9f, 0.4f, 0.2f, 1.0f, 0.9f, 1.f},    // further: held at the minimum
        {1.5f, 1.0f, 0.0f, 0.25f, 0.05f, 1.4f, 0.2f}, // the default range
        {1.1f, 0.9f, 0.0f, 0.0f, 0.7f, 1.1f, 0.f},    // a carousel of one: always the maximum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "normalize " << c.normalize << " range " << c.range << " at " << c.position);
        ScrollData<ItemStageInfo> data;
        data.maxScale = c.maxScale;
        data.minScale = c.minScale;
        data.Refresh(0, item->getComponent<ItemStageInfo>());
        data.normalize = c.normalize;
        data.normalize_range = c.range;
        // One call has three results: the scale is returned, t is kept in the data's own scale
        // field, and the scale is applied to the item's transform.
        EXPECT_NEAR(data.UpdateScale(c.position), c.scale, 1e-5f);
        EXPECT_NEAR(data.scale, c.t, 1e-5f);
        EXPECT_NEAR(item->transform()->localScale().x, c.scale, 1e-5f);
    }
    // Without a Refresh there is no item to scale, and the call must return 0 instead of reaching
    // for one.
    ScrollData<ItemStageInfo> empty;
    EXPECT_EQ(empty.UpdateScale(0.f), 0.f) << "no item";
}

TEST_F(StageCarousel, InitBuildsTheCardsOnceAndReportsTheFirstCard) {
    std::vector<int> built;
    carousel->OnUpdateOne = [&](int index, ItemStageInfo*) { built.push_back(index); };
    carousel->Init(card->getComponent<ItemStageInfo>(), 6);
    // The second Init asks for 9 cards and must change nothing: the build list below still ends at
    // index 5.
    carousel->Init(card->getComponent<ItemStageInfo>(), 9);
    EXPECT_EQ(built, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Six cards 300 wide have five gaps between their centres, so the travel is 5 * 300 = 1500.
    // The content adds the view's 1080, which leaves exactly 1500 to scroll.
    EXPECT_FLOAT_EQ(carousel->allWidth, 1500.f);
    EXPECT_FLOAT_EQ(carousel->content()->sizeDelta().x, 1500.f + 1080.f);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].first, 0);
    EXPECT_FLOAT_EQ(scaleOf(0), 1.1f);
    EXPECT_FLOAT_EQ(scaleOf(1), 0.9f);
    EXPECT_EQ(carousel->getItem(-1), nullptr);
    EXPECT_EQ(carousel->getItem(6), nullptr);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(carousel->mList[size_t(i)].normalize, float(i) / 5.f, 1e-6f);
}

TEST_F(StageCarousel, GotoIntJumpsOrGlidesToACardAndIgnoresIndicesOutside) {
    carousel->Init(card->getComponent<ItemStageInfo>(), 6);
    ends.clear();
    // One index below and one above the valid 0 to 5. The wait is longer than a glide takes, so a
    // late report would be caught as well.
    carousel->GotoInt(-1, false);
    carousel->GotoInt(6, true);
    world.advance(0.6);
    EXPECT_TRUE(ends.empty());

    // A jump is finished inside the call: report, current index and scales are checked without a
    // frame in between.
    carousel->GotoInt(3, false);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].first, 3);
    EXPECT_EQ(carousel->getCurrentIndex(), 3);
    EXPECT_FLOAT_EQ(scaleOf(3), 1.1f);
    EXPECT_FLOAT_EQ(scaleOf(2), 0.9f);
    RectTransform* items = carousel->mScrollChild.get();
    EXPECT_EQ(items->child(items->childCount() - 1), carousel->getItem(3)->transform())
        << "the current card is drawn on top";

    carousel->GotoInt(5, true);
    // The glide must still run at 0.45 seconds and be over by 0.55, and its report comes at the
    // end rather than at the start.
    world.advance(0.45);
    EXPECT_EQ(ends.size(), 1u) << "still gliding";
    world.advance(0.1);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1].first, 5);
    EXPECT_NEAR(carousel->horizontalNormalizedPosition(), 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(scaleOf(5), 1.1f);

    // Start and target are the same here, so the glide has no distance to cover.
    carousel->GotoInt(5, true);
    world.advance(0.6);
    EXPECT_NEAR(carousel->horizontalNormalizedPosition(), 1.f, 1e-5f) << "a glide to the current card stays on it";
}

TEST_F(StageCarousel, TwoCardsAtTheSameScaleMakeTheLowerOneCurrent) {
    carousel->Init(card->getComponent<ItemStageInfo>(), 6);
    // Card 1 sits at 0.2 and card 2 at 0.4, so both are 0.1 away, half of the 0.2 range, and both
    // get scale 1.0.
    carousel->setHorizontalNormalizedPosition(0.3f); // halfway between cards 1 and 2
    // -1 lies outside the positions 0 to 1, so the one set above cannot equal the last recorded
    // one when UpdateSize runs.
    carousel->lastscrollpos = -1.f;
    carousel->UpdateSize();
    EXPECT_NEAR(scaleOf(1), 1.0f, 1e-4f);
    EXPECT_NEAR(scaleOf(2), 1.0f, 1e-4f);
    EXPECT_EQ(carousel->getCurrentIndex(), 1);
}

TEST_F(StageCarousel, AReleaseWithoutSpeedSnapsOnTheNextFrameOntoTheLargestCardWithABounce) {
    carousel->Init(card->getComponent<ItemStageInfo>(), 6);
    ends.clear();
    PointerEventData e;
    // The same event serves for begin and drag, so the pointer covers no distance and the drag
    // itself adds no speed.
    e.position = {540, 960};
    carousel->onBeginDrag(e);
    carousel->onDrag(e);
    carousel->setHorizontalNormalizedPosition(0.43f); // card 2 is nearest (0.4)
    // Setting the position by hand moved the content, so any speed is cleared before the release.
    carousel->stopMovement();
    carousel->onEndDrag(e);
    // The release itself reports nothing; the snap happens in the next frame.
    EXPECT_TRUE(ends.empty());
    world.step();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].first, 2);
    EXPECT_NEAR(carousel->horizontalNormalizedPosition(), 0.4f, 1e-5f) << "exactly on the card";
    RectTransform* items = carousel->mScrollChild.get();
    // Going from 0.43 to 0.4 moves the content by 0.03 * 1500 = 45 units at once, and the item
    // layer is shifted by -45 to hide the jump. The bound of -37.5 leaves room for what the bounce
    // has covered in its first frame.
    EXPECT_LT(items->localPosition().x, -0.025f * 1500.f) << "the cards first stay where they were (-45)";
    world.advance(0.2);
    EXPECT_NEAR(items->localPosition().x, 10.f, 0.5f) << "the bounce overshoots the other way";
    world.advance(0.25);
    EXPECT_NEAR(items->localPosition().x, 0.f, 1e-3f);
    EXPECT_EQ(ends.size(), 1u) << "reported once";
    world.advance(0.5);
    EXPECT_EQ(ends.size(), 1u) << "no snap again until the next drag ends";
}

TEST_F(StageCarousel, ACarouselOfOneCardKeepsItCentredAtFullSize) {
    carousel->Init(card->getComponent<ItemStageInfo>(), 1);
    // One card has no neighbour and so no gap to derive a position from. Position and range are
    // both 0, which keeps the scale at its maximum.
    EXPECT_EQ(carousel->mList[0].normalize, 0.f);
    EXPECT_EQ(carousel->mList[0].normalize_range, 0.f);
    EXPECT_FLOAT_EQ(scaleOf(0), 1.1f);
    PointerEventData e;
    // An empty drag still sets off the snap in the next frame, and that must leave the lone card
    // as it is.
    carousel->onBeginDrag(e);
    carousel->onEndDrag(e);
    world.step();
    EXPECT_FLOAT_EQ(scaleOf(0), 1.1f);
    EXPECT_EQ(carousel->getCurrentIndex(), 0);
}
