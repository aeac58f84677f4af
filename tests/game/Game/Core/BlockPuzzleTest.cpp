/*
 * Presses, moves and releases a simulated pointer over a block at the centre of the screen and
 * checks which hooks the block receives. A drag needs a block that may drag, belongs to the main
 * player and has moved past a threshold; a release over the block without a drag counts as a
 * click. The block being dragged is also published through the static draggingOne, which must
 * become null on release and when the block is destroyed. The last test covers the plain data of
 * cells and shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Core/BlockPuzzle.h"
#include "Game/Core/DraggableBlock.h"
#include "Helper/BattleSession.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::Vec2;

namespace {

// A block that records its hooks; owned by the main player unless told otherwise.
class ProbeBlock : public DraggableBlock {
public:
    bool owned = true;
    bool draggable = true;
    std::vector<std::string> calls;
    // Opens the protected flag to the tests, because a release leaves it set and the block has to
    // clear it itself.
    void clearDragging() { isDragging_ = false; }

protected:
    bool isBelongToMainPlayer() const override { return owned; }
    bool canDrag() const override { return draggable; }
    void onClick() override { calls.push_back("click"); }
    void onBeginDrag() override { calls.push_back("begin"); }
    void onDragStep() override { calls.push_back("step"); }
    void onAfterDragStep() override { calls.push_back("after"); }
    void onEndDrag() override {
        calls.push_back("end");
        // The base version still runs after the call is recorded, so the probe watches the release
        // without replacing its handling.
        DraggableBlock::onEndDrag();
    }
};

// The base's hooks, with only the click counted.
class ClickOnlyBlock : public DraggableBlock {
public:
    int clicks = 0;

protected:
    void onClick() override { ++clicks; }
    // Fails the test from inside the hook, so an unwanted drag is reported even if the later state
    // looks right.
    void onBeginDrag() override { ADD_FAILURE() << "a plain block never drags"; }
};

// Camera at the origin, 5 units of half height: 192 design pixels per world unit.
class BlockPuzzle : public ::testing::Test {
protected:
    BlockPuzzle() {
        auto* cam = world.create("Camera");
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 0, -10});
        cam->addComponent<Engine::Camera>();
        // Called after the tagged camera is in place, since the factor depends on the view: 1920
        // pixels over 10 units gives 192.
        BattleSession::calculateScreenToWorldFactor();
    }
    template <typename T> T* block(const char* name) {
        auto* g = world.create(name);
        // The collider is what the pointer hits. Centred on the origin with a size of 2, it
        // reaches 1 unit to each side, so a release 3 units away is off the block.
        g->addComponent<Engine::BoxCollider2D>()->setSize({2, 2});
        T* b = g->addComponent<T>();
        world.step();
        return b;
    }
    // Press at the centre, hold while moving `worldUnits` to the right over three frames, release.
    void dragBy(float worldUnits, bool release = true) {
        // The way is split into thirds with a frame after each, so the block sees a gradual move.
        // For 0.35 units the pointer is at about 0.12, 0.23 and 0.35 units. Without release the
        // pointer stays down, and the caller can inspect the drag in progress.
        world.pointerDown(kCentre);
        world.step();
        for (int i = 1; i <= 3; ++i) {
            world.pointerMove(kCentre + Vec2{worldUnits * 192.f * float(i) / 3.f, 0});
            world.step();
        }
        if (!release) return;
        world.pointerUp(kCentre + Vec2{worldUnits * 192.f, 0});
        world.step();
    }
    static constexpr Vec2 kCentre{540, 960};
    Engine::Testing::TestWorld world;
};

} // namespace

TEST_F(BlockPuzzle, APlainBlockOnlyClicks) {
    auto* b = block<ClickOnlyBlock>("Plain");
    dragBy(3.f);
    EXPECT_FALSE(b->isDragging());
    EXPECT_EQ(DraggableBlock::draggingOne(), nullptr);
    // The earlier release was off the block, so this tap must account for the only click.
    world.tap(kCentre);
    EXPECT_EQ(b->clicks, 1);
}

TEST_F(BlockPuzzle, DragStartsPastTheThresholdAndEndsOnRelease) {
    struct Case {
        float units;
        bool drags;
    };
    // The two distances enclose the threshold: 0.3 units (57.6 pixels) must not start a drag, 0.35
    // units (67.2 pixels) must.
    for (const Case c : {Case{0.3f, false}, Case{0.35f, true}}) {
        SCOPED_TRACE(c.units);
        auto* b = block<ProbeBlock>("Block");
        dragBy(c.units, false);
        EXPECT_EQ(b->isDragging(), c.drags);
        EXPECT_EQ(DraggableBlock::draggingOne(), c.drags ? b : nullptr);
        if (c.drags) {
            // At 0.35 units the threshold is passed only on the last of the three frames, so
            // begin, step and after must all come in that one frame, in this order.
            ASSERT_GE(b->calls.size(), 3u);
            EXPECT_EQ(b->calls[0], "begin");
            EXPECT_EQ(b->calls[1], "step");
            EXPECT_EQ(b->calls[2], "after");
        } else {
            EXPECT_TRUE(b->calls.empty());
        }
        // Released at the centre, over the block, so that the case without a drag can end in a
        // click.
        world.pointerUp(kCentre);
        world.step();
        EXPECT_EQ(DraggableBlock::draggingOne(), nullptr);
        if (c.drags) {
            EXPECT_EQ(b->calls.back(), "end");
            EXPECT_TRUE(b->isDragging()) << "only the block itself clears it";
        } else {
            EXPECT_EQ(b->calls, std::vector<std::string>{"click"}) << "released over the block without a drag";
        }
        // Removed before the next case, because both blocks sit on the same spot and the old one
        // could take the pointer.
        Engine::destroy(b->gameObject());
        world.step();
    }
}

// A finished drag leaves the flag set, and while it is set a tap gives no click. Code that ends a
// drag must therefore clear the flag before the block can be clicked again.
TEST_F(BlockPuzzle, AfterADragClicksCountOnlyOnceTheBlockClearsItsFlag) {
    auto* b = block<ProbeBlock>("Block");
    dragBy(1.f);
    b->calls.clear();
    world.tap(kCentre);
    EXPECT_EQ(std::count(b->calls.begin(), b->calls.end(), "click"), 0) << b->calls.size();
    b->clearDragging();
    b->calls.clear();
    world.tap(kCentre);
    EXPECT_EQ(b->calls, std::vector<std::string>{"click"});
}

TEST_F(BlockPuzzle, BlocksThatCannotDragOrAreNotOwnedNeverDrag) {
    auto* locked = block<ProbeBlock>("Locked");
    locked->draggable = false;
    dragBy(3.f);
    EXPECT_EQ(locked->calls, std::vector<std::string>{}) << "released away from the block: no click either";
    Engine::destroy(locked->gameObject());
    world.step();

    // This block allows dragging but isn't owned, so ownership alone has to stop the drag.
    auto* foreign = block<ProbeBlock>("Foreign");
    foreign->owned = false;
    dragBy(1.f, false);
    EXPECT_FALSE(foreign->isDragging());
    EXPECT_EQ(DraggableBlock::draggingOne(), nullptr);
}

// The static reference must not keep pointing to a destroyed block. The release afterwards has no
// block to end a drag on and must pass quietly; b is not touched again after the destroy.
TEST_F(BlockPuzzle, TheDraggedBlockReadsAsNoneOnceItIsGone) {
    auto* b = block<ProbeBlock>("Block");
    dragBy(1.f, false);
    ASSERT_EQ(DraggableBlock::draggingOne(), b);
    Engine::destroy(b->gameObject());
    world.step();
    EXPECT_EQ(DraggableBlock::draggingOne(), nullptr);
    world.pointerUp(kCentre);
    world.step();
}

TEST_F(BlockPuzzle, CellsKnowTheirPlaceAndTurnTheirHitAreaOn) {
    auto* g = world.create("Cell");
    auto* collider = g->addComponent<Engine::BoxCollider2D>();
    auto* cell = g->addComponent<Cell>();
    // The cell is given its collider by hand, because checkToEnablebRaycast switches that collider
    // and leaves the cell itself alone.
    cell->raycastCollider = collider;
    cell->setData(2, 3);
    EXPECT_EQ(cell->row, 2);
    EXPECT_EQ(cell->col, 3);
    cell->checkToEnablebRaycast(false);
    EXPECT_FALSE(collider->enabled());
    cell->checkToEnablebRaycast(true);
    EXPECT_TRUE(collider->enabled());

    auto* mine = world.create("Mine")->addComponent<CellMine>();
    mine->setCoordinates(4, 1);
    EXPECT_EQ(mine->row(), 4);
    EXPECT_EQ(mine->col(), 1);

    auto* anchor = world.create("Anchor");
    anchor->transform()->setPosition({1.5f, -2, 0});
    auto* shape = world.create("Shape")->addComponent<ShapeTreasure>();
    shape->setData(anchor->transform());
    // The shape stores the anchor's position when setData is called, with no frame needed in
    // between.
    EXPECT_EQ(shape->anchorPosition, (Engine::Vec3{1.5f, -2, 0}));
}
