/*
 * Spins the lucky wheel through taps and the back key, and compares the gold and diamond balances
 * with the prize. A spin stores its prize as it starts, turns to that prize, then pays it and
 * forgets it, so the stored prize is the yardstick for where the wheel stops and what is credited.
 * The fixture has the registry and the reward helpers ready before a popup opens, since the spin
 * counts come from the reward schedule. The snapping of a stop angle to a slot is tested alone,
 * without a scene.
 */
#include <gtest/gtest.h>

#include "Helper/LuckySpinPrize.h"
#include "Helper/TimedRewardSchedule.h"
#include "Popup/PopupLuckySpin.h"
#include "tests/game/Popup/RewardPopupSupport.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::Testing::TestWorld;

namespace {

class LuckySpin : public ::testing::Test {
protected:
    void SetUp() override {
        PersistenceAsset::install(chestRegistry());
        startRewardHelpers();
    }
    // The list of owned heroes is static and holds plain pointers, so it is emptied before the
    // registry goes and nothing reaches the next test.
    void TearDown() override {
        HeroRoster::listHeroAssetOwned.clear();
        PersistenceAsset::install(nullptr);
    }

    PopupLuckySpin* open() {
        showPopupLuckySpin(*scene.canvas);
        world.advance(1.5); // the fly-in
        return scene.shown<PopupLuckySpin>();
    }
    // The whole balance of the prize's kind, not the prize's amount; every kind other than
    // diamonds is read as gold.
    static int64_t prizeValue(const LuckySpinItem& prize) {
        return prize.rewardTypeInGame == RewardTypeInGame::Diamond ? ResourceDiamond::value() : ResourceCoin::value();
    }

    // The scene takes the world by reference, so the world must be declared first: it is then
    // built before the scene and destroyed after it.
    TestWorld world{136};
    RewardPopupScene scene{world};
};

TEST(LuckySpinSnap, AStopSnapsBackByLessThanThirtyPercentOfAnItemElseOn) {
    struct Row {
        float stop;
        int slot;
        float rest;
    };
    // Eight items take 45 degrees each, and 30 percent of that is 13.5. A stop at 100 is 10 past
    // slot 2 and falls back to 90; 110 is 20 past it and goes on to 135. 350 goes on to a full
    // turn: the slot wraps to 0 while the angle stays 360, so the wheel need not turn back.
    for (const Row& row : {Row{100.f, 2, 90.f}, Row{110.f, 3, 135.f}, Row{350.f, 0, 360.f}, Row{0.f, 0, 0.f}, Row{13.4f, 0, 0.f}, Row{13.6f, 1, 45.f}}) {
        SCOPED_TRACE(row.stop);
        const PopupLuckySpin::Snap snap = PopupLuckySpin::snapOf(row.stop, 8);
        EXPECT_EQ(snap.slot, row.slot);
        EXPECT_FLOAT_EQ(snap.angle, row.rest);
    }
}

TEST_F(LuckySpin, TheFreeSpinPaysItsPrizeOnceAndIsUsedUpWhenItStarts) {
    PopupLuckySpin* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->listSpinItem.size(), 8u);
    EXPECT_EQ(popup->listSpinItem[3].amount, 1500);
    const int64_t gold = ResourceCoin::value(), diamonds = ResourceDiamond::value();
    ASSERT_EQ(TimedRewardSchedule::getRewardSnapshot(TimedRewardId::SpinFree, false).availableCount, 1);

    scene.tapOn(popup, "buttonSpin");
    EXPECT_EQ(TimedRewardSchedule::getRewardSnapshot(TimedRewardId::SpinFree, false).availableCount, 0) << "used up as it starts";
    const std::optional<LuckySpinItem> stored = LuckySpinPrize::pending();
    ASSERT_TRUE(stored.has_value()) << "the prize is decided and kept as the spin starts";
    // The handler is called directly, so a button that ignores taps cannot hide a second spin. An
    // advert count still at 5 shows that the call did not use up the next kind of spin either.
    popup->onClickButtonSpin(); // a second tap on a spinning wheel
    EXPECT_EQ(TimedRewardSchedule::getRewardSnapshot(TimedRewardId::SpinAd, false).availableCount, 5) << "and it spins once";
    // The slot is negative until the wheel has stopped; the limit of 600 steps makes a wheel that
    // never stops fail the test instead of hanging it.
    for (int i = 0; i < 600 && popup->winningSlot() < 0; ++i) world.steps(1);
    const int slot = popup->winningSlot();
    ASSERT_GE(slot, 0);
    // Let it settle, then read where it rests before it closes.
    float rest = popup->wheelAngle();
    // The popup is looked up before each reading, so the angle is never read from one that has
    // closed, and the last value kept is the resting angle.
    for (int i = 0; i < 600 && scene.shown<PopupLuckySpin>(); ++i) {
        rest = popup->wheelAngle();
        world.steps(1);
    }
    const LuckySpinItem prize = LuckySpinTable::listLuckySpin()[std::size_t(slot)];
    EXPECT_EQ(prize, *stored) << "the wheel stops on the prize kept at its start";
    EXPECT_FALSE(LuckySpinPrize::pending().has_value());
    EXPECT_EQ(prize.rewardTypeInGame == RewardTypeInGame::Diamond ? ResourceDiamond::value() - diamonds : ResourceCoin::value() - gold,
              prize.amount);
    EXPECT_EQ(prize.rewardTypeInGame == RewardTypeInGame::Diamond ? ResourceCoin::value() : ResourceDiamond::value(),
              prize.rewardTypeInGame == RewardTypeInGame::Diamond ? gold : diamonds)
        << "only the prize's kind";
    // Whole turns are taken off first: a rest at 1890 degrees is five turns and 90, which is slot
    // 2.
    EXPECT_EQ(PopupLuckySpin::snapOf(std::fmod(rest, 360.f) + 0.001f, 8).slot, slot) << "the wheel rests on the prize";
    world.advance(0.5);
    EXPECT_EQ(scene.shown<PopupLuckySpin>(), nullptr) << "the popup closes itself";

    // The spin stays used when the player data is read again.
    TimedRewardSchedule::resetRows();
    EXPECT_EQ(TimedRewardSchedule::getRewardSnapshot(TimedRewardId::SpinFree, false).availableCount, 0);
}

TEST_F(LuckySpin, WithNoSpinLeftTheWheelRefusesWithAToast) {
    // Both kinds must be used up, the one free spin and the five by advert, or the wheel would
    // still have a spin to give.
    TimedRewardSchedule::countToNextReward(TimedRewardId::SpinFree, 1);
    TimedRewardSchedule::countToNextReward(TimedRewardId::SpinAd, 5);
    PopupLuckySpin* popup = open();
    ASSERT_NE(popup, nullptr);
    const int64_t gold = ResourceCoin::value(), diamonds = ResourceDiamond::value();
    scene.tapOn(popup, "buttonSpin");
    world.advance(6.0);
    ASSERT_TRUE(scene.canvas->lastToast().has_value());
    EXPECT_EQ(scene.canvas->lastToast()->message, PopupLuckySpin::kNoSpinText);
    EXPECT_EQ(ResourceCoin::value(), gold);
    EXPECT_EQ(ResourceDiamond::value(), diamonds);
    EXPECT_NE(scene.shown<PopupLuckySpin>(), nullptr);
}

TEST_F(LuckySpin, TheBackKeyWhileTheWheelTurnsPaysThePrizeItWasTurningToOnce) {
    PopupLuckySpin* popup = open();
    ASSERT_NE(popup, nullptr);
    const int64_t gold = ResourceCoin::value(), diamonds = ResourceDiamond::value();
    scene.tapOn(popup, "buttonSpin");
    world.advance(1.0);
    const std::optional<LuckySpinItem> stored = LuckySpinPrize::pending();
    ASSERT_TRUE(stored.has_value());
    // The sum is enough here, because a prize of either kind would raise it.
    EXPECT_EQ(ResourceCoin::value() + ResourceDiamond::value(), gold + diamonds) << "nothing paid while it turns";

    world.pressBack();
    world.advance(0.6);
    EXPECT_EQ(scene.shown<PopupLuckySpin>(), nullptr);
    EXPECT_EQ(prizeValue(*stored) - (stored->rewardTypeInGame == RewardTypeInGame::Diamond ? diamonds : gold), stored->amount);
    EXPECT_FALSE(LuckySpinPrize::pending().has_value());
    const int64_t paid = ResourceCoin::value() + ResourceDiamond::value();

    // False means that no prize was waiting: the back key's payment has already removed it.
    EXPECT_FALSE(LuckySpinPrize::creditPending()) << "paid once";
    open();
    world.advance(1.0);
    EXPECT_EQ(ResourceCoin::value() + ResourceDiamond::value(), paid);
}

} // namespace
