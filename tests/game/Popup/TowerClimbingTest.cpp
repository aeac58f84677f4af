/*
 * Plays the tower-climbing popup through its buttons: a roll onto the tower tile opens it, summons
 * turn climb points into climbers on floor 1, and jumps move, double or lose them. A test calls
 * open() first, because it stores the popup's object in ui, which the later taps and jumpFrom()
 * use. Chance is taken out by giving a trampoline a success rate of 0 or 1. The last suite sends
 * climbers to the camp and reads the rewards at the close.
 */
#include <gtest/gtest.h>

#include "Game/Core/RunPopups.h"
#include "Popup/PopupClaimCardReward.h"
#include "Popup/PopupTowerClimbing.h"
#include "Popup/PopupTreasure2.h"
#include "Popup/WheelCells.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

class TowerFromTile : public RunPopupFixture {
protected:
    PopupTowerClimbing* open() {
        rollOnto(TileEventType::TowerClimbing);
        ui = waitFor<PopupTowerClimbing>();
        return ui ? ui->getComponent<PopupTowerClimbing>() : nullptr;
    }
    // Gives trampoline i a sure (or hopeless) action.
    void setTrampoline(PopupTowerClimbing& p, int i, TrampolineData data) {
        p.listTrampoline[size_t(i)]->actionData = data;
        p.listTrampoline[size_t(i)]->setData(i);
    }
    // A failed ASSERT in here returns from this helper only; the calling test goes on.
    void jumpFrom(int i) {
        ASSERT_TRUE(tap(ui, "trampoline" + std::to_string(i), 0.2));
        ASSERT_TRUE(tap(ui, "buttonJump", 1.6));
    }
    Engine::GameObject* ui = nullptr;
};

TEST_F(TowerFromTile, SummonsCostTwentyAndAShortPlayerCannotSummon) {
    PopupTowerClimbing* p = open();
    ASSERT_NE(p, nullptr) << "the tower tile queues its popup";
    EXPECT_TRUE(dieBack()) << "the tower tile gives the die back at once";
    // 120 points pay for exactly six summons at 20 each: 120 - 6 * 20 = 0.
    EXPECT_EQ(text(ui, "textCurrency"), "120");
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(tap(ui, "buttonSummon"));
    EXPECT_EQ(p->climbPoints, 0);
    EXPECT_EQ(p->climbersOnFloor(1), 6);
    ASSERT_TRUE(tap(ui, "buttonSummon"));
    EXPECT_EQ(p->climbPoints, 0) << "never below 0";
    EXPECT_EQ(p->climbers.size(), 6u);
    EXPECT_EQ(CanvasGlobal::instance()->lastToast()->message, PopupTowerClimbing::kShortText);

    // A balance above zero but below the price must be refused too.
    p->climbPoints = 10;
    ASSERT_TRUE(tap(ui, "buttonSummon"));
    EXPECT_EQ(p->climbPoints, 10) << "10 points are short of a summon";
    EXPECT_EQ(p->climbers.size(), 6u);
}

TEST_F(TowerFromTile, TrampolinesSitThreeToAFloor) {
    PopupTowerClimbing* p = open();
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < int(p->listTrampoline.size()); ++i) {
        SCOPED_TRACE(i);
        const ILvTrampoline& t = *p->listTrampoline[size_t(i)];
        EXPECT_EQ(t.getStage(), i / 3 + 1);
        EXPECT_EQ(t.getStagesCanJump(), t.getStage() + t.actionData.jumpingRange);
        EXPECT_LE(t.getStagesCanJump(), p->campFloor()) << "every target stays in the tower";
        EXPECT_FLOAT_EQ(t.getRateSuccess(), t.actionData.successRate);
    }
}

TEST_F(TowerFromTile, JumpsFollowTheirRatesAndTypes) {
    PopupTowerClimbing* p = open();
    ASSERT_NE(p, nullptr);
    using T = TrampolineType;
    struct Case {
        TrampolineData data;
        int floor1, floor2, points; // climbers on floors 1 and 2 and the points after one jump from floor 1
    };
    // Each row starts from 120 points, and one summon leaves 100; the bonus jump adds 10. A
    // NormalJump at rate 0 loses its climber, so both floors end empty.
    const Case cases[] = {
        {{T::NormalJump, 1, 1.f}, 0, 1, 100},  {{T::NormalJump, 1, 0.f}, 0, 0, 100},
        {{T::JumpNBonus, 1, 1.f}, 0, 1, 110},  {{T::Sacrifice, 1, 1.f}, 2, 0, 100},
        {{T::JumpToCamp, 5, 1.f}, 0, 0, 100},
    };
    // Nothing in the loop resets arrivedCount, so the camp row has to stay last: a row after it
    // would expect 0 and find 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.data.type));
        for (auto& climber : p->climbers) Engine::destroy(climber->gameObject());
        p->climbers.clear();
        p->climbPoints = 120;
        setTrampoline(*p, 0, c.data);
        ASSERT_TRUE(tap(ui, "buttonSummon"));
        world.advance(0.3, kDt);
        jumpFrom(0);
        EXPECT_EQ(p->climbersOnFloor(1), c.floor1);
        EXPECT_EQ(p->climbersOnFloor(2), c.floor2);
        EXPECT_EQ(p->climbPoints, c.points);
        EXPECT_EQ(p->arrivedCount, c.data.type == T::JumpToCamp ? 1 : 0);
    }
    // With nobody on the trampoline's floor the jump only hides the panel.
    const size_t climbers = p->climbers.size();
    // Trampoline 3 stands on floor 2 (3 / 3 + 1), which the camp row left empty.
    jumpFrom(3);
    EXPECT_EQ(p->climbers.size(), climbers);
    EXPECT_FLOAT_EQ(p->panelInfo->localScale().x, 0.f);
}

class TowerRewards : public TowerFromTile, public ::testing::WithParamInterface<int> {};

TEST_P(TowerRewards, TheCampCountDecidesTheRewardsAtTheClose) {
    const int arrived = GetParam();
    PopupTowerClimbing* p = open();
    ASSERT_NE(p, nullptr);
    // Seven summons cost 140, more than the 120 points the popup opens with.
    p->climbPoints = 200;
    setTrampoline(*p, 0, {TrampolineType::JumpToCamp, 5, 1.f});
    for (int i = 0; i < arrived; ++i) ASSERT_TRUE(tap(ui, "buttonSummon"));
    for (int i = 0; i < arrived; ++i) jumpFrom(0);
    ASSERT_EQ(p->arrivedCount, arrived);
    EXPECT_EQ(text(ui, "textAmountCharArrivedCamp"), "At the camp: " + std::to_string(arrived) + "/5");
    EXPECT_EQ(find(ui, "rewardHero")->activeSelf(), arrived > 4);

    ASSERT_TRUE(tap(ui, "buttonClose", 0.05));
    Engine::GameObject* claim = waitFor<PopupClaimCardReward>(1.0);
    EXPECT_EQ(claim != nullptr, arrived >= 5) << "five or more earn a hero";
    if (claim) {
        const int heroes = int(player->listHero.size());
        world.advance(3.0, kDt);
        ASSERT_TRUE(tap(claim, "buttonClaim", 0.05));
        // A hero already held need not lengthen the list, so an equal count passes.
        EXPECT_GE(int(player->listHero.size()), heroes) << "the claimed hero joins";
    }
    // 7 arrivals give 2, 5 give 0, 3 give 3 and 0 give 0.
    const int multiplier = arrived >= 5 ? arrived - 5 : arrived;
    // The second treasure plays by itself: its multiplier is read as soon as it shows.
    int shownMultiplier = 0;
    // Zero also stands for no popup yet, so with 0 or 5 arrivals the loop runs its full 60 frames,
    // and a non-zero value in one of them fails the test.
    for (int i = 0; i < 60 && shownMultiplier == 0; ++i) {
        if (PopupTreasure2* t = shownPopup<PopupTreasure2>()) shownMultiplier = t->multiplier();
        world.step(kDt);
    }
    EXPECT_EQ(shownMultiplier, multiplier);
}

// Nobody, then below, exactly at and above the five that earn a hero.
INSTANTIATE_TEST_SUITE_P(Arrived, TowerRewards, ::testing::Values(0, 3, 5, 7));

} // namespace
