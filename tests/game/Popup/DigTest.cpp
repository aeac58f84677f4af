/*
 * Checks how the dig popup turns a random number into a find, which amounts it draws, and when the
 * find is paid. The first case calls the mapping directly; the others reach the popup as a run
 * does, by rolling onto an empty tile until it opens. To test the payout, a case writes its own
 * kind and amount into the open popup, digs, and follows the popup until it closes.
 */
#include <gtest/gtest.h>

#include <map>

#include "Game/Core/RHero.h"
#include "Popup/PopupDig.h"
#include "Game/Core/RunPopups.h"
#include "Popup/PopupTreasure1.h"
#include "engine/core/Random.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

// Tests both sides of each border. A border value belongs to the band above it, so 0.2 is already
// Coin, while 1.0 has no band above and stays with Trap.
TEST(DigDraw, EachFindHasABandOfOneFifth) {
    const std::pair<float, VfxRewardType> cases[] = {
        {0.f, VfxRewardType::Skeleton}, {0.1999f, VfxRewardType::Skeleton}, {0.2f, VfxRewardType::Coin},
        {0.3999f, VfxRewardType::Coin}, {0.4f, VfxRewardType::Diamond},     {0.5999f, VfxRewardType::Diamond},
        {0.6f, VfxRewardType::Chest},   {0.7999f, VfxRewardType::Chest},     {0.8f, VfxRewardType::Trap},
        {1.f, VfxRewardType::Trap}};
    for (const auto& [r, kind] : cases) {
        SCOPED_TRACE(r);
        EXPECT_EQ(PopupDig::kindFor(r), kind);
    }
}

class DigFromTile : public RunPopupFixture {
protected:
    // An empty tile opens the dig half of the time: rolls onto one until it does.
    PopupDig* open() {
        // At even odds, twenty misses in a row come about once in a million runs; the result is
        // then null, which the callers assert on.
        for (int i = 0; i < 20; ++i) {
            rollOnto(TileEventType::Empty);
            // The assignment inside the condition is meant: it keeps the popup's object in ui for
            // the taps that follow.
            if ((ui = waitFor<PopupDig>(1.0))) return ui->getComponent<PopupDig>();
            world.advance(0.5, kDt);
        }
        return nullptr;
    }
    Engine::GameObject* ui = nullptr;
};

TEST_F(DigFromTile, AmountsRangeOverTheirBands) {
    PopupDig* p = open();
    ASSERT_NE(p, nullptr) << "an empty tile opened the dig";
    // Holds the lowest and highest amount seen for each kind.
    std::map<VfxRewardType, std::pair<int, int>> seen;
    for (int i = 0; i < 3000; ++i) {
        // Draws a new kind and amount into the open popup. Over 3000 draws each of the five kinds
        // comes up about 600 times, enough to meet both ends of its range.
        p->setData();
        // Starts both ends at the first amount of a kind; for a kind already present it leaves the
        // stored pair as it is.
        auto [it, fresh] = seen.try_emplace(p->rewardKind, p->amount, p->amount);
        it->second.first = std::min(it->second.first, p->amount);
        it->second.second = std::max(it->second.second, p->amount);
    }
    ASSERT_EQ(seen.size(), 5u);
    for (const auto& [kind, range] : seen) {
        SCOPED_TRACE(int(kind));
        EXPECT_EQ(range.first, 50);
        EXPECT_EQ(range.second, kind == VfxRewardType::Coin ? 100 : 80);
    }
}

TEST_F(DigFromTile, TheFindIsPaidWhenThePopupCloses) {
    struct Case {
        VfxRewardType kind;
        int amount;
    };
    for (const Case c : {Case{VfxRewardType::Trap, 60}, Case{VfxRewardType::Coin, 77}, Case{VfxRewardType::Diamond, 55},
                         Case{VfxRewardType::Skeleton, 70}, Case{VfxRewardType::Chest, 51}}) {
        SCOPED_TRACE(int(c.kind));
        PopupDig* p = open();
        ASSERT_NE(p, nullptr);
        // Replaces the drawn find, so the payout is known in advance.
        p->rewardKind = c.kind;
        p->amount = c.amount;
        // Takes half of the maximum from the front hero, so current and maximum HP differ. A hero
        // of 100 brought to 50 must end at 35; a trap counting from the maximum would leave 20.
        player->listHero.front()->updateHp(-0.5f * player->listHero.front()->maxHp());
        std::vector<float> hp;
        for (const auto& h : player->listHero) hp.push_back(h->hp());
        const int coins = player->currencyCoinInt(), diamonds = player->currencyDiamondInt();

        ASSERT_TRUE(tap(ui, "buttonInvistigate", 0.3));
        EXPECT_FALSE(p->buttonInvistigate->interactable()) << "a second dig is not possible";
        EXPECT_FALSE(p->buttonRelease->interactable());
        EXPECT_FALSE(p->paid()) << "nothing is paid before the close";
        // The popup can be destroyed while the world steps, so it is followed through a reference
        // tested on each round, and the loop stops at the first closing frame, when it can still
        // be asked whether it paid.
        Engine::Ref<PopupDig> dig(p);
        for (int i = 0; i < 60 && dig && !dig->isClosing(); ++i) world.step(kDt);
        ASSERT_TRUE(dig && dig->isClosing()) << "the dig closes 1.5 s after the find is shown";
        EXPECT_TRUE(dig->paid()) << "and pays as it closes";
        world.advance(1.0, kDt);
        EXPECT_EQ(shown<PopupDig>(), nullptr);
        for (size_t i = 0; i < hp.size(); ++i)
            EXPECT_FLOAT_EQ(player->listHero[i]->hp(), c.kind == VfxRewardType::Trap ? hp[i] * 0.7f : hp[i])
                << "the trap takes 0.3 of current HP";
        // A lower bound for the coins, while the diamonds on the next line must match exactly.
        EXPECT_GE(player->currencyCoinInt(), coins + (c.kind == VfxRewardType::Coin ? c.amount : 0));
        EXPECT_EQ(player->currencyDiamondInt(), diamonds + (c.kind == VfxRewardType::Diamond ? c.amount : 0));
        Engine::GameObject* treasure = shown<PopupTreasure1>();
        EXPECT_EQ(treasure != nullptr, c.kind == VfxRewardType::Chest) << "a chest leads to the treasure";
        if (treasure) {
            // The treasure popup belongs to the run's flow and must be gone before the die can
            // return for the next case.
            RunPopups::closeCurrentAndClear();
            world.advance(1.0, kDt);
        }
        EXPECT_TRUE(dieBack());
    }
}

} // namespace
