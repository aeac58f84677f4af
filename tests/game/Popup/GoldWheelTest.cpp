/*
 * Checks the gold wheel twice over: first its angle arithmetic as plain functions, then the whole
 * popup inside a run. The run tests share one fixture. open() shows the popup and stores its
 * object, which the spin and advert helpers then tap, so it has to come first. A spin is judged by
 * its effect on the player: balances, stars and cards are read before the tap and compared with
 * the table entry of the slot that won. The last two tests follow the close callback through a
 * free spin, a failed advert and a paid one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Game/Core/RHero.h"
#include "Game/Core/RMagicCard.h"
#include "Helper/GoldSpinTable.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Popup/PopupWheelGoldSpin.h"
#include "Popup/WheelCells.h"
#include "ZorvFoundation/Ad/AdManager.h"
#include "engine/platform/Publisher.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Engine::AdKind;
using Engine::AdShowOutcome;
using Engine::Publisher;
using Keldo::Testing::RunPopupFixture;

namespace {

// The target is the start rounded to a slot, plus e slots, plus five turns. From 100 with e = 3:
// 100 / 45 rounds to 2, 2 + 3 = 5 slots or 225 degrees, and 1800 more gives 2025. Half to even
// shows in 22.5 (0.5 goes to 0, target 1800) and 67.5 (1.5 goes to 2, target 1890).
TEST(GoldWheelMaths, SpinTargetsLandOnASlotAtLeastFiveTurnsOn) {
    struct Case {
        float from;
        int e;
        float target;
    };
    // 45 degrees a slot; the start slot rounds half to even.
    for (const Case c : {Case{0, 0, 1800}, Case{0, 7, 2115}, Case{100, 3, 2025}, Case{22.5f, 0, 1800}, Case{67.5f, 0, 1890},
                         Case{359, 1, 2205}}) {
        SCOPED_TRACE(c.from);
        EXPECT_FLOAT_EQ(PopupWheelGoldSpin::spinTarget(c.from, c.e, 8), c.target);
        // Rounding the start up to half a slot back shortens the travel by at most 22.5 degrees.
        // The case from 22.5 to 1800 sits exactly on this limit.
        EXPECT_GE(c.target - c.from, 5 * 360 - 22.5f);
        // The sum can pass the last slot, hence the modulo: from 359 with e = 1 the start rounds
        // to 8, 8 + 1 = 9, and 9 % 8 is slot 1.
        EXPECT_EQ(PopupWheelGoldSpin::winningSlot(c.target, 8), (int(std::nearbyint(c.from / 45.f)) + c.e) % 8);
    }
    // The border between slots 0 and 1 lies half a slot on, at 22.5 degrees.
    EXPECT_EQ(PopupWheelGoldSpin::winningSlot(22.4f, 8), 0);
    EXPECT_EQ(PopupWheelGoldSpin::winningSlot(22.6f, 8), 1);
    // A negative angle wraps round to the far end of the table: -1 slot is slot 7, not an index
    // below zero.
    EXPECT_EQ(PopupWheelGoldSpin::winningSlot(-45.f, 8), 7);
    // A small argument still takes 0.3, a negative one gives a positive time, and a large one
    // takes 1.
    EXPECT_FLOAT_EQ(PopupWheelGoldSpin::settleDuration(10), 0.3f);
    EXPECT_FLOAT_EQ(PopupWheelGoldSpin::settleDuration(-300), 0.5f);
    EXPECT_FLOAT_EQ(PopupWheelGoldSpin::settleDuration(900), 1.f);
}

class GoldWheelInRun : public RunPopupFixture {
protected:
    PopupWheelGoldSpin* open() {
        showPopupWheelGoldSpin(*CanvasGlobal::instance(), [this] { ++callbacks; });
        // A popup that does not appear comes back as null, which each test asserts on before it
        // uses the pointer.
        ui = waitFor<PopupWheelGoldSpin>();
        return ui ? ui->getComponent<PopupWheelGoldSpin>() : nullptr;
    }
    int stars() const {
        int sum = 0;
        for (const auto& h : player->listHero) sum += h->star();
        return sum;
    }
    // Spins through the shown spin button and checks the won slot was paid.
    void spinAndCheckPaid(PopupWheelGoldSpin& p) {
        // Which reward will come is not known before the spin, so every balance a slot could
        // change is read first.
        const int coins = player->currencyCoinInt(), diamonds = player->currencyDiamondInt(), heroStars = stars();
        const size_t cards = player->listCardStarHolder.size();
        int cardStars = 0;
        for (const auto& c : player->listCardStarHolder) cardStars += c->starCount;
        const int spins = p.spinsDone();
        ASSERT_TRUE(tap(ui, "buttonSpin", 0.1));
        EXPECT_FALSE(find(ui, "buttonClose")->activeInHierarchy());
        // The limit of 400 steps turns a wheel that does not finish into a failed assertion below
        // instead of an endless loop.
        for (int i = 0; i < 400 && p.spinsDone() == spins; ++i) world.step(kDt);
        ASSERT_EQ(p.spinsDone(), spins + 1);
        const int slot = p.lastWinningSlot();
        EXPECT_NEAR(std::fmod(p.angle(), 45.f), 0.f, 1e-3f) << "the wheel settles on a slot";
        EXPECT_EQ(PopupWheelGoldSpin::winningSlot(p.angle(), 8), slot);
        const GoldSpinSlot& won = GoldSpinTable::listSlot()[size_t(slot)];
        int newCardStars = 0;
        for (const auto& c : player->listCardStarHolder) newCardStars += c->starCount;
        switch (won.rewardTypeInGame) {
        case RewardTypeInGame::Gold: EXPECT_GE(player->currencyCoinInt(), coins + 500); break;
        case RewardTypeInGame::Diamond: EXPECT_EQ(player->currencyDiamondInt(), diamonds + 100); break;
        // The sum over the party grows by one whether a new hero joins at one star or a held one
        // gains a star.
        case RewardTypeInGame::Hero: EXPECT_EQ(stars(), heroStars + 1); break;
        case RewardTypeInGame::MagicCard:
            // A card may add an entry to the list or raise the star count of one already there;
            // either counts as paid.
            EXPECT_TRUE(player->listCardStarHolder.size() == cards + 1 || newCardStars == cardStars + 1);
            break;
        default: FAIL() << "a slot of no reward";
        }
    }
    void advert(AdShowOutcome outcome) {
        // With no free ticket left, the button has to go through the advert scripted below.
        ResourceFreeAdTicket::setValue(0);
        world.advance(Publisher::kAdLoadSeconds + 0.1, kDt);
        ASSERT_TRUE(AdManager::isRewardedAdReady());
        // The outcome applies to the next show, so it must be set before the tap that starts it.
        Publisher::scriptNextAdShow(AdKind::Rewarded, outcome);
        ASSERT_TRUE(tap(ui, "buttonAds", 0.05));
        // Waits out the advert and the reward grace period, so the checks that follow see the
        // settled result.
        world.advance(Publisher::kAdShowSeconds + AdManager::kRewardGraceSeconds + 0.3, kDt);
    }

    Engine::GameObject* ui = nullptr;
    int callbacks = 0;
};

TEST_F(GoldWheelInRun, EightSlotsOnACircleInTableOrder) {
    PopupWheelGoldSpin* p = open();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->items.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p->items[size_t(i)]->reward(), GoldSpinTable::listSlot()[size_t(i)].rewardTypeInGame);
        EXPECT_EQ(p->items[size_t(i)]->value(), GoldSpinTable::listSlot()[size_t(i)].amount);
        // Slot 0 is at -90 degrees, which the negated sine puts at (0, 180); slot 2 is at 0
        // degrees and lands on (180, 0).
        const float a = (45.f * float(i) - 90.f) * 3.14159265f / 180.f;
        const Engine::Vec3 at = p->listItem[size_t(i)]->localPosition();
        EXPECT_NEAR(at.x, std::cos(a) * 180.f, 1e-3f);
        EXPECT_NEAR(at.y, -std::sin(a) * 180.f, 1e-3f);
    }
    EXPECT_FALSE(find(ui, "buttonAds")->activeInHierarchy());
}

TEST_F(GoldWheelInRun, TheFreeSpinPaysThenTheCloseCallsBackOnce) {
    PopupWheelGoldSpin* p = open();
    ASSERT_NE(p, nullptr);
    spinAndCheckPaid(*p);
    EXPECT_TRUE(find(ui, "buttonClose")->activeInHierarchy());
    EXPECT_TRUE(find(ui, "buttonAds")->activeInHierarchy());
    // The wait gives a callback wrongly tied to the reward time to show itself before the close
    // button is tapped.
    world.advance(2.0, kDt);
    EXPECT_EQ(callbacks, 0) << "the reward alone does not call back";
    ASSERT_TRUE(tap(ui, "buttonClose", 1.0));
    EXPECT_EQ(shown<PopupWheelGoldSpin>(), nullptr);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(GoldWheelInRun, AFailedAdvertLeavesTheWheelAndAPaidOneSpinsAgainPaysAndCloses) {
    PopupWheelGoldSpin* p = open();
    ASSERT_NE(p, nullptr);
    spinAndCheckPaid(*p);
    advert(AdShowOutcome::ClosedEarly);
    EXPECT_EQ(p->items.size(), 8u) << "the wheel stays as it was";
    // The flag is still true after the free spin; it turns false when a watched advert brings the
    // second wheel.
    EXPECT_TRUE(p->isFirstSpin);
    EXPECT_TRUE(find(ui, "buttonClose")->activeInHierarchy());
    EXPECT_TRUE(find(ui, "buttonAds")->activeInHierarchy());
    ASSERT_TRUE(CanvasGlobal::instance()->lastToast().has_value());
    EXPECT_EQ(CanvasGlobal::instance()->lastToast()->message, PopupWheelGoldSpin::kAdFailedText);

    advert(AdShowOutcome::Watched);
    EXPECT_FALSE(p->isFirstSpin);
    EXPECT_EQ(p->items.size(), 8u) << "a fresh wheel";
    EXPECT_TRUE(find(ui, "buttonSpin")->activeInHierarchy());
    EXPECT_FALSE(find(ui, "buttonAds")->activeInHierarchy());
    spinAndCheckPaid(*p);
    world.advance(1.0, kDt);
    EXPECT_EQ(shown<PopupWheelGoldSpin>(), nullptr) << "the second spin closes the wheel";
    // Nobody tapped close this time, yet the callback still ran, and once for the two spins
    // together.
    EXPECT_EQ(callbacks, 1);
}

} // namespace
