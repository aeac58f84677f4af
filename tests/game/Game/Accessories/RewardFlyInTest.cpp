/*
 * Starts reward flights on a live run board and checks separately when a reward reaches the player
 * and when the screen shows it. Coins and diamonds are credited inside showReward, while their
 * counters keep the old number until icons land. Hero and magic cards given through the player
 * join its lists only after their flight. Time moves only through world.advance and world.step, so
 * the checks bracket a moment with one look before it and one after. The callbacks count arrivals,
 * which exposes a delivery that is lost or doubled.
 */
#include <gtest/gtest.h>

#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/UiIngameCoin.h"
#include "Game/Accessories/VfxReward.h"
#include "Game/Core/RHero.h"
#include "Game/Core/RMagicCard.h"
#include "Popup/MetaShowVfxReward.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/RunBoardFixture.h"

using namespace Keldo;
using Keldo::Testing::RunBoard;

namespace {

class RewardFlyIn : public RunBoard {
protected:
    // The base SetUp comes first because the counters are looked up on the board it prepares. A
    // counter still catching up with the start coins would spoil the later comparisons with the
    // balance. A failed ASSERT here makes gtest skip the test body, so the tests use both pointers
    // without checking them again.
    void SetUp() override {
        RunBoard::SetUp();
        closeStartPopup();
        world.advance(2.0, kDt); // the start coins have landed
        coin = UiIngameCoin::instance();
        diamond = UiInGameDiamond::instance();
        ASSERT_TRUE(coin && diamond);
    }
    // Reads the label on screen, not the balance, so it may lag behind currencyCoinInt while icons
    // fly.
    std::string coinText() const { return coin->textValue->text(); }
    std::string diamondText() const { return diamond->textValue->text(); }

    UiIngameCoin* coin = nullptr;
    UiInGameDiamond* diamond = nullptr;
};

// The flight is bracketed between 1.0 s (no callback yet) and 1.3 s (one callback). The label is
// read at 1.45 s, because it follows the landing with a short delay of its own.
TEST_F(RewardFlyIn, CoinsAreCreditedAtTheStartAndShownWhenTheIconsLand) {
    const int before = player->currencyCoinInt();
    ASSERT_EQ(coinText(), std::to_string(before));
    int arrived = 0;
    MetaShowVfxReward::showReward(VfxRewardType::Coin, 340, {540, 900, 0}, {}, [&] { ++arrived; });
    EXPECT_EQ(player->currencyCoinInt(), before + 340) << "the whole amount, before anything moves";
    world.advance(1.0, kDt);
    EXPECT_EQ(coinText(), std::to_string(before)) << "the counter waits for the icons";
    EXPECT_EQ(arrived, 0);
    world.advance(0.3, kDt);
    EXPECT_EQ(arrived, 1);
    world.advance(0.15, kDt);
    EXPECT_EQ(coinText(), std::to_string(before + 340)) << "0.1 s after the icons landed";
    // Two more seconds leave room for a late second callback or a second credit, and neither may
    // come.
    world.advance(2.0, kDt);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(player->currencyCoinInt(), before + 340) << "credited once";
}

// The label shows the balance as it stands at a landing, not the amount carried by that flight.
// With 100 started at 0 s and 50 at 0.5 s, the label is unchanged at 1.1 s. At 1.4 s only the
// first flight has landed, yet the label already reads before + 150.
TEST_F(RewardFlyIn, OverlappingCoinFlightsShowTheTotalWhenTheFirstLands) {
    const int before = player->currencyCoinInt();
    int arrived = 0;
    MetaShowVfxReward::showReward(VfxRewardType::Coin, 100, {540, 900, 0}, {}, [&] { ++arrived; });
    world.advance(0.5, kDt);
    MetaShowVfxReward::showReward(VfxRewardType::Coin, 50, {300, 900, 0}, {}, [&] { ++arrived; });
    EXPECT_EQ(player->currencyCoinInt(), before + 150);
    world.advance(0.6, kDt);
    EXPECT_EQ(coinText(), std::to_string(before));
    world.advance(0.3, kDt);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(coinText(), std::to_string(before + 150)) << "the first landing shows both credits";
    world.advance(1.0, kDt);
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(player->currencyCoinInt(), before + 150);
}

TEST_F(RewardFlyIn, DiamondsFlyIntoTheirCounter) {
    const int before = player->currencyDiamondInt();
    int arrived = 0;
    MetaShowVfxReward::showReward(VfxRewardType::Diamond, 20, {540, 900, 0}, {}, [&] { ++arrived; });
    EXPECT_EQ(player->currencyDiamondInt(), before + 20);
    world.advance(1.0, kDt);
    EXPECT_EQ(diamondText(), std::to_string(before));
    world.advance(0.45, kDt);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(diamondText(), std::to_string(before + 20));
    // An empty callback must be accepted: the credit and the counter update don't depend on it.
    MetaShowVfxReward::showReward(VfxRewardType::Diamond, 5, {540, 900, 0}, {}, {});
    EXPECT_EQ(player->currencyDiamondInt(), before + 25) << "a reward without a callback still credits";
    world.advance(2.0, kDt);
    EXPECT_EQ(diamondText(), std::to_string(before + 25));
}

// Three hero cards and two magic cards started together: each is handed over, once.
TEST_F(RewardFlyIn, OverlappingCardFlightsEachDeliverTheirCard) {
    const auto& heroes = PersistenceAsset::instance().listHero;
    const auto& cards = PersistenceAsset::instance().listMagicCardAsset;
    ASSERT_GE(heroes.size(), 6u);
    ASSERT_GE(cards.size(), 2u);
    // These point into the asset list, which is held by reference, so no hero asset is copied.
    std::vector<const HeroAsset*> offered;
    for (const HeroAsset& h : heroes)
        if (!player->findHero(h.id) && offered.size() < 3) offered.push_back(&h);
    // Heroes the player already holds were skipped, because the size check further down expects
    // three new entries.
    ASSERT_EQ(offered.size(), 3u);
    const size_t heroesBefore = player->listHero.size();
    for (const HeroAsset* asset : offered) {
        auto hero = std::make_shared<RHero>();
        hero->setData(player, asset, 1);
        player->checkToAddToListHero(hero, true);
        // One frame between the starts makes the three flights overlap at different stages instead
        // of running in lockstep.
        world.step(kDt);
    }
    for (size_t i = 0; i < 2; ++i) player->checkToAddMagicCard(std::make_shared<RMagicCard>(&cards[i], 1), true);
    world.advance(1.0, kDt);
    // A card flight lasts about 1.6 s, so none has ended after 1.0 s and all have after 2.0 s.
    EXPECT_EQ(player->listHero.size(), heroesBefore) << "still flying";
    world.advance(1.0, kDt);
    ASSERT_EQ(player->listHero.size(), heroesBefore + 3);
    for (const HeroAsset* asset : offered) {
        const RHero* held = player->findHero(asset->id);
        ASSERT_NE(held, nullptr) << asset->displayName;
        EXPECT_EQ(held->star(), 1) << "handed over once";
    }
    ASSERT_EQ(player->listCardStarHolder.size(), 2u);
    for (const auto& card : player->listCardStarHolder) EXPECT_EQ(card->starCount, 1);
}

// Deactivating the object in mid-flight must run the callback at once: arrived is read straight
// after setActive, with no frame in between. The 2.0 s that follow run past the normal end of the
// flight, which must not deliver again.
TEST_F(RewardFlyIn, ACardFlightSwitchedOffMidwayStillDeliversOnce) {
    const MetaShowVfxReward* rewards = MetaShowVfxReward::instance();
    ASSERT_NE(rewards, nullptr);
    int arrived = 0;
    MetaShowVfxReward::showReward(VfxRewardType::BonusCard, PersistenceAsset::instance().listBonusCardAsset.front().id,
                                  {540, 900, 0}, {900, 1500, 0}, [&] { ++arrived; });
    world.advance(0.7, kDt);
    VfxReward* shown = rewards->vfxBonusCard.get();
    // Proves that the flight is still under way at 0.7 s, since switching off an idle effect would
    // test nothing.
    ASSERT_TRUE(shown->isShowing());
    shown->gameObject()->setActive(false);
    EXPECT_EQ(arrived, 1);
    world.advance(2.0, kDt);
    EXPECT_EQ(arrived, 1);
}

TEST_F(RewardFlyIn, ACardFlightLastsOnePointSixSecondsAndShowsTheHeldStars) {
    const HeroAsset& asset = PersistenceAsset::instance().listHero.front();
    const MetaShowVfxReward* rewards = MetaShowVfxReward::instance();
    auto* card = dynamic_cast<VfxHeroCard*>(rewards->vfxHeroCard.get());
    ASSERT_NE(card, nullptr);
    int arrived = 0;
    MetaShowVfxReward::showReward(VfxRewardType::HeroCard, asset.id, {540, 900, 0}, {200, 1500, 0}, [&] { ++arrived; });
    const RHero* held = player->findHero(asset.id);
    // The stars are set by the time showReward returns, so no frame is needed. A hero not yet held
    // shows 1.
    EXPECT_EQ(card->shownStars(), held ? held->star() : 1);
    // The end is bracketed between 1.5 s and 1.65 s, which leaves a margin of a few frames around
    // 1.6 s.
    world.advance(1.5, kDt);
    EXPECT_EQ(arrived, 0);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    world.advance(0.15, kDt);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(card->gameObject()->activeSelf()) << "switched off at its end";
}

} // namespace
