/*
 * Checks the small cells of the tower, roulette and wheel popups on bare objects in a TestWorld,
 * without rolling onto a tile. The tests call setData() and read back what the cell derived from
 * it. A trampoline's action and a reel's strip and prefab are filled in by hand before that call.
 */
#include <gtest/gtest.h>

#include "Popup/LvGoldenRoulette.h"
#include "Popup/PopupGoldenRoulette.h"
#include "Popup/WheelCells.h"
#include "Templates/GameScenes.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"

using namespace Keldo;
using Engine::Testing::TestWorld;

namespace {

TEST(PopupWheelCells, TrampolinesGoThreeAStageAndJumpTheirRangePlusTheStage) {
    TestWorld world;
    auto* t = world.create("Trampoline")->addComponent<ILvTrampoline>();
    t->actionData = {.jumpingRange = 1, .successRate = 0.75f};
    struct Row {
        int index, stage, jump;
    };
    // The stage is index / 3 + 1 in whole numbers, so 2 is the last index of stage 1 and 3 the
    // first of stage 2; index 5 jumps to 2 + 1 = 3.
    for (const Row& r : {Row{0, 1, 2}, Row{2, 1, 2}, Row{3, 2, 3}, Row{4, 2, 3}, Row{5, 2, 3}, Row{6, 3, 4}}) {
        SCOPED_TRACE(r.index);
        t->setData(r.index);
        EXPECT_EQ(t->getStage(), r.stage);
        EXPECT_EQ(t->getStagesCanJump(), r.jump);
        EXPECT_FLOAT_EQ(t->getRateSuccess(), 0.75f);
    }
}

TEST(PopupWheelCells, AReelShowsTheDrawnResultInItsSecondCellOnly) {
    TestWorld world;
    registerGameScenes();
    auto* popup = world.create("Roulette")->addComponent<PopupGoldenRoulette>();
    popup->goldenRouletteSprites = {"bomb", "coin", "gem", "star", "bell"};
    Engine::GameObject* reelObject = Engine::GameObject::attach(
        Engine::buildUi(Engine::Ui::panel({.id = "reel", .children = {Engine::Ui::panel({.id = "strip"})}})), nullptr);
    auto* reel = reelObject->addComponent<LvGoldenRoulette>();
    reel->strip = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(reelObject->findChild("strip")->transform()));
    reel->prefabItem = "Ui/GoldenRouletteSymbol";
    for (int round = 0; round < 20; ++round) {
        // Result 4 of the sprite list is the bell, shown with three cells; the repeated calls must
        // not add more.
        reel->setData(popup, 4, 3);
        ASSERT_EQ(reel->listItem.size(), 3u) << "cells are made once and reused";
        EXPECT_EQ(reel->listItem[1]->sprite(), "bell");
    }
    reel->setData(popup, 0, 3);
    EXPECT_EQ(reel->listItem[1]->sprite(), "bomb");
    EXPECT_EQ(reel->shownCell(), 1) << "rewound near the strip's end: one cell before the last";
    reel->playTween();
    // A little past the duration, so the tween has ended when the cell is read.
    world.advance(reel->getDuration() + 0.1);
    EXPECT_EQ(reel->shownCell(), 1) << "the spin stops on the result";
}

TEST(PopupWheelCells, WheelTileHoldsGoldOrGems) {
    TestWorld world;
    auto* tile = world.create("Tile")->addComponent<ILvWheel>();
    EXPECT_TRUE(tile->getEmptyTile());
    tile->setData(ILvWheel::kGoldKey, 500);
    EXPECT_EQ(tile->goldAmount(), 500);
    // The key picks which of the two amounts is filled.
    tile->setData("gem", 40);
    EXPECT_EQ(tile->gemAmount(), 40);
    tile->setHasEnergy(true);
    EXPECT_TRUE(tile->hasEnergy());
}

} // namespace
